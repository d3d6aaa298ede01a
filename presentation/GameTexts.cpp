/*
 * Words the game's panels, tips, hints and announcements as whole Russian sentences, each looked
 * up in the translation catalogue and then filled with card names, suits and counts. Private
 * helpers pair attacking cards with their answers and word the trumps; the table's description and
 * the tip of a single card use the same pairing, so they agree on who beat whom. The last bout is
 * worded from a finished record instead, which supplies its own pairs. Nothing is kept between
 * calls, so a text has to be asked for again once the state or the language changes.
 */
#include "GameTexts.h"

#include "RussianCount.h"

#include "CardNames.h"
#include "Cards.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The catalogue's context of every text here. The texts are written in Russian, the language the
// game speaks with no catalogue loaded; each is a whole sentence with its cards and counts as
// arguments, so that a language orders and inflects them as its grammar wants.
class TTexts
{
    // Gives the class a static tr() with the context "GameTexts" without making it a QObject. The
    // catalogue finds a text by context, source text and comment together, so changing one of them
    // loses its translation.
    Q_DECLARE_TR_FUNCTIONS(GameTexts)
};

// Whether the card at place i was laid to beat another. The place must exist, which also means the
// table is not empty when front() is read.
bool IsAnswer(const std::vector<TTableCard>& table, size_t i)
{
    switch (table[i].role) {
    case TTableRole::BySide:
        // Without an explicit role the side decides: the first card is taken as the attacker's, so
        // a card from the other side is an answer. If the computer led, the player's cards are the
        // answers.
        return table[i].byComputer != table.front().byComputer;
    case TTableRole::Attack:
        return false;
    case TTableRole::Answer:
        return true;
    }
    return false;
}

// Who beat whom on the table: for each card, the place of the card that beat it, or that it beat
// (none: -1). Each answer beats the last attacking card before it still unbeaten; an answer with
// no such card is left alone.
struct TTablePairs
{
    // Both lists are as long as the table and hold places in it, not card numbers; place 0 is
    // valid, so test with >= 0.
    std::vector<int> beatenBy;
    std::vector<int> beats;
};

// Finds the beaten card for each answer, then turns that list round so that an attacking card can
// find its answer too.
TTablePairs PairUp(const std::vector<TTableCard>& table)
{
    TTablePairs pairs { std::vector<int>(table.size(), -1), std::vector<int>(table.size(), -1) };
    std::vector<bool> isAnswer(table.size());
    for (size_t i = 0; i < table.size(); ++i)
        isAnswer[i] = IsAnswer(table, i);
    pairs.beats = AnsweredPlaces(isAnswer);
    // For attack, answer, attack the places beaten are -1, 0, -1; turned round, beatenBy becomes
    // 1, -1, -1, so the last attack is still open.
    for (size_t i = 0; i < table.size(); ++i)
        if (pairs.beats[i] >= 0)
            pairs.beatenBy[size_t(pairs.beats[i])] = int(i);
    return pairs;
}

// "дама пик побита тузом пик": Russian's participle agrees with the rank word (валет, король and
// туз are masculine).
QString BeatenBy(TCardNo card, TCardNo by)
{
    // The gender is that of the beaten card, not of the card that beat it. Each gender has a whole
    // sentence of its own, so a translation need not build the ending.
    const QString text = CardNameIsMasculine(card)
        ? TTexts::tr("%1 побит %2", "a masculine card, beaten by a card in the instrumental")
        : TTexts::tr("%1 побита %2", "a feminine card, beaten by a card in the instrumental");
    return text.arg(CardName(card), CardNameInstrumental(by));
}

QString Unbeaten(TCardNo card)
{
    const QString text = CardNameIsMasculine(card) ? TTexts::tr("%1 не побит", "a masculine card")
                                                   : TTexts::tr("%1 не побита", "a feminine card");
    return text.arg(CardName(card));
}

// The cards in play as the defender's answers pair them, in the order the attacking cards were
// laid: each beaten by its answer, or still unbeaten.
QString Pairs(const std::vector<TTableCard>& table)
{
    QStringList pairs;
    const TTablePairs paired = PairUp(table);
    for (size_t i = 0; i < table.size(); ++i) {
        if (IsAnswer(table, i)) {
            // An answer with a partner adds nothing here, because the entry of the card it beat
            // already names both.
            if (paired.beats[i] < 0)
                pairs << CardName(table[i].card); // an answer without its card: named as it lies
        } else if (paired.beatenBy[i] >= 0) {
            pairs << BeatenBy(table[i].card, table[size_t(paired.beatenBy[i])].card);
        } else {
            pairs << Unbeaten(table[i].card);
        }
    }
    return TTexts::tr("На столе: %1.", "the pairs of cards in play, separated by semicolons")
        .arg(pairs.join(QStringLiteral("; ")));
}

QString TrumpSuit(const TGameState& state)
{
    // A trump gives the suit, so the set must not be empty; tableDescription checks this before it
    // words the trumps.
    return SuitName(SuitOf(state.TrumpCards.lowest()));
}

QString Trumps(const TGameState& state)
{
    if (state.DeckCount == 0)
        return TTexts::tr("Козыри — %1.").arg(TrumpSuit(state));
    // Deck[1] is named as the card under the deck, so it is read only while the deck still holds a
    // card.
    return TTexts::tr("Козыри — %1, под колодой %2.", "the trump suit and the card under the deck")
        .arg(TrumpSuit(state), CardName(state.Deck[1]));
}

} // namespace

namespace GameTexts {

QString panelText(TStage stage, bool passing)
{
    // Passing on matters only while the player defends; in the other stages the flag is ignored
    // and the switch decides.
    if (passing && stage == TStage::PlayerDefends)
        return TTexts::tr("Отбивайтесь или переводите...");
    switch (stage) {
    case TStage::Idle:
        return TTexts::tr("Новая игра (F5)");
    case TStage::PlayerAttacks:
        return TTexts::tr("Ваш ход...");
    case TStage::PlayerDefends:
        return TTexts::tr("Ход противника. Отбивайтесь...");
    case TStage::ComputerTakes:
        return TTexts::tr("Беру. Добавляйте...", "the computer speaks: it takes the table");
    }
    return {};
}

// hint() quotes these captions too, so a hint names the button by the same words it carries.
QString buttonCaption(TStage stage)
{
    switch (stage) {
    case TStage::Idle:
        return TTexts::tr("Старт");
    case TStage::PlayerAttacks:
        return TTexts::tr("Бито", "button: the bout is beaten off");
    case TStage::PlayerDefends:
        return TTexts::tr("Беру", "button: the player takes the table");
    case TStage::ComputerTakes:
        return TTexts::tr("Всё, нету...", "button: the player has nothing more to add");
    }
    return {};
}

QString titleBanner()
{
    return TTexts::tr("\"Тальвеи\"", "the banner on the table before the first game");
}

QString resultBanner(TGameResult result)
{
    switch (result) {
    case TGameResult::Drawn:
        return TTexts::tr("Ничья!!!");
    case TGameResult::Lost:
        return TTexts::tr("Проигрыш!!!");
    case TGameResult::Won:
        return TTexts::tr("Победа!!!");
    }
    return {};
}

QString gameTitle()
{
    // TALVEI_VERSION must be a plain string literal at compile time, as QStringLiteral does not
    // take a run-time string.
    return TTexts::tr("Игра в \"Тальвеи\" ver.%1", "%1 is the version")
        .arg(QStringLiteral(TALVEI_VERSION));
}

QString caption(int wins, int losses)
{
    return TTexts::tr("%1 Счёт - %2:%3", "the game's title, then the wins and the losses")
        .arg(gameTitle(), QString::number(wins), QString::number(losses));
}

QString tableName()
{
    return TTexts::tr("Стол");
}

QString tableDescription(const TGameState& state, const std::vector<TTableCard>& table)
{
    QStringList parts;
    parts << (table.empty() ? TTexts::tr("На столе пусто.") : Pairs(table));
    if (state.TrumpCards.empty())
        return parts.join(u' '); // no game dealt yet: nothing else lies on the table
    // An empty hand and an empty deck have sentences of their own, so cardCount is not asked for
    // zero here.
    parts << (state.Counts[kComputerSeat] == 0 ? TTexts::tr("У противника нет карт.")
                                               : TTexts::tr("У противника %1.", "a count of cards")
                                                     .arg(cardCount(state.Counts[kComputerSeat])));
    parts << (state.DeckCount == 0
            ? TTexts::tr("Колода кончилась.")
            : TTexts::tr("В колоде %1.", "a count of cards").arg(cardCount(state.DeckCount)));
    // Must stay after the early return above: wording the trumps needs a set that is not empty.
    parts << Trumps(state);
    return parts.join(u' ');
}

QString bannerDescription(const QString& banner, TCardSet revealed)
{
    QString text = banner;
    // Quotation marks and exclamation marks are stripped from the banner's words: "Победа!!!" with
    // no cards revealed comes out as "Победа."
    text.remove(u'"').remove(u'!');
    if (revealed.empty())
        return text + u'.';
    return TTexts::tr("%1. Карты противника: %2.", "the banner's words, then the computer's cards")
        .arg(text, CardList(revealed));
}

QString newGame(TCardNo trumpCard)
{
    // One card supplies both arguments: its suit names the trumps, and the card itself is the one
    // under the deck.
    return TTexts::tr(
        "Новая игра. Козыри — %1, под колодой %2.", "the trump suit and the card under the deck")
        .arg(SuitName(SuitOf(trumpCard)), CardName(trumpCard));
}

QString computerLeads(TCardNo card)
{
    return TTexts::tr("Противник ходит: %1.").arg(CardName(card));
}

QString computerAdds(TCardNo card)
{
    return TTexts::tr("Противник подкидывает: %1.").arg(CardName(card));
}

QString computerBeats(TCardNo card)
{
    return TTexts::tr("Противник бьёт %1.", "a card in the instrumental")
        .arg(CardNameInstrumental(card));
}

QString computerPassesOn(TCardNo card)
{
    return TTexts::tr(
        "Противник переводит %1.", "passes the attack on with a card in the instrumental")
        .arg(CardNameInstrumental(card));
}

QString playerPassedOn(TCardNo card)
{
    return TTexts::tr("Вы перевели %1.", "passed the attack on with a card in the instrumental")
        .arg(CardNameInstrumental(card));
}

QString computerGivesUp()
{
    return TTexts::tr("Противник берёт.");
}

QString computerTookTable(int cards)
{
    return TTexts::tr("Противник забрал %1.", "a count of cards in the accusative")
        .arg(cardCountAccusative(cards));
}

// The count is spoken as given: the added cards are listed but not added to it, so the caller
// decides whether `cards` includes them. lastBout, by contrast, adds up its own total.
QString playerTookTable(int cards, TCardSet addedByComputer)
{
    if (addedByComputer.empty())
        return TTexts::tr("Вы забрали %1.", "a count of cards in the accusative")
            .arg(cardCountAccusative(cards));
    return TTexts::tr("Противник подкидывает: %1. Вы забрали %2.",
        "the cards the computer added, then a count of cards in the accusative")
        .arg(CardList(addedByComputer), cardCountAccusative(cards));
}

QString beaten()
{
    return TTexts::tr("Бито.", "spoken: the bout is beaten off");
}

QString yourAttack()
{
    return TTexts::tr("Ваш ход.");
}

QString yourDefence()
{
    return TTexts::tr("Отбивайтесь.");
}

QString gameOver(const TGameEnd& end)
{
    QString result;
    switch (end.result) {
    case TGameResult::Drawn:
        result = TTexts::tr("Ничья.");
        break;
    case TGameResult::Lost:
        result = TTexts::tr("Проигрыш.");
        break;
    case TGameResult::Won:
        // Only a win lists the computer's cards; for a draw or a loss computerCards is not read.
        result = TTexts::tr("Победа! Карты противника: %1.").arg(CardList(end.computerCards));
        break;
    }
    // The result is already a finished sentence with its full stop, so a draw reads "Ничья. Счёт:
    // побед 2, поражений 1."
    return TTexts::tr("%1 Счёт: побед %2, поражений %3.",
        "the game's result, then the wins and the losses of the run")
        .arg(result, QString::number(end.wins), QString::number(end.losses));
}

QString lifted(TCardNo card)
{
    return CardNameIsMasculine(card) ? TTexts::tr("Поднят.", "a masculine card")
                                     : TTexts::tr("Поднята.", "a feminine card");
}

QString refused()
{
    return TTexts::tr("Эта карта не подходит.");
}

// The order of the tests matters: no card first, then the two ways of passing on, and only then
// the decision. A transfer is thus worded as a transfer even when the decision is to defend.
QString hint(TDecision decision, TStage stage, TCardNo card, THintPlay play)
{
    // Cards are numbered from 1, so 0 is free to mean that the advice is the action button. Only
    // this branch uses the stage.
    if (card == 0)
        return TTexts::tr("Подсказка: нажмите «%1».", "the action button's caption")
            .arg(buttonCaption(stage));
    if (play == THintPlay::Transfer)
        return TTexts::tr(
            "Подсказка: переведите %1.", "pass the attack on with a card in the instrumental")
            .arg(CardNameInstrumental(card));
    if (play == THintPlay::TransferWithShift)
        return TTexts::tr("Подсказка: переведите %1 (с Shift).",
            "pass the attack on with a card in the instrumental, the card played with Shift held "
            "(it could also beat)")
            .arg(CardNameInstrumental(card));
    if (decision == TDecision::Lead)
        return TTexts::tr("Подсказка: ходите %1.", "a card in the instrumental")
            .arg(CardNameInstrumental(card));
    if (decision == TDecision::Defend)
        return TTexts::tr("Подсказка: бейте %1.", "a card in the instrumental")
            .arg(CardNameInstrumental(card));
    // What remains is adding a card. Its verb takes the accusative, "подкиньте даму пик", where
    // the verbs above take the instrumental.
    return TTexts::tr("Подсказка: подкиньте %1.", "a card in the accusative")
        .arg(CardNameAccusative(card));
}

QString discards(TCardSet cards)
{
    if (cards.empty())
        return TTexts::tr("Сброс пуст.");
    return TTexts::tr("В сбросе %1: %2.", "a count of cards, then the cards")
        .arg(cardCount(cards.count()), CardList(cards));
}

QString lastBoutTitle()
{
    return TTexts::tr("Последний ход", "the window with the last bout of the game");
}

namespace {

    // Words a card that beat nothing: a lead, a transfer, or otherwise a card added to the attack.
    QString BoutCardLine(const TBoutCard& laid)
    {
        const bool mine = laid.side == kPlayerSeat;
        if (laid.how == TLay::Lead)
            return (mine ? TTexts::tr("Вы пошли %1.", "a card in the instrumental")
                         : TTexts::tr("Противник пошёл %1.", "a card in the instrumental"))
                .arg(CardNameInstrumental(laid.card));
        if (laid.how == TLay::Transfer)
            return mine ? playerPassedOn(laid.card)
                        : TTexts::tr("Противник перевёл %1.",
                            "passed the attack on with a card in the instrumental")
                              .arg(CardNameInstrumental(laid.card));
        // Every lay other than a lead or a transfer ends here, so a new kind of lay needs its own
        // branch above.
        return (mine ? TTexts::tr("Вы подкинули %1.", "a card in the accusative")
                     : TTexts::tr("Противник подкинул %1.", "a card in the accusative"))
            .arg(CardNameAccusative(laid.card));
    }

    // The beaten card comes first, then the answer: "Вы побили даму пик тузом пик." The parameter
    // `beaten` hides the function of that name inside this body.
    QString BoutAnswerLine(const TBoutCard& answer, TCardNo beaten)
    {
        return (answer.side == kPlayerSeat
                ? TTexts::tr("Вы побили %1 %2.",
                    "the card beaten in the accusative, then the card it was beaten with in the "
                    "instrumental")
                : TTexts::tr("Противник побил %1 %2.",
                    "the card beaten in the accusative, then the card it was beaten with in the "
                    "instrumental"))
            .arg(CardNameAccusative(beaten), CardNameInstrumental(answer.card));
    }

} // namespace

QStringList lastBout(const TBoutRecord& record)
{
    // Last() is asked for only after this check; before the first finished bout the list holds
    // this one sentence.
    if (!record.HasLast())
        return { TTexts::tr("В этой игре ещё ни один ход не закончен.") };
    const TBout& bout = record.Last();
    QStringList lines;
    // In the order laid, each answer with the card it beat.
    const std::vector<TCardNo> answered = bout.Answered();
    // `answered` runs parallel to the bout's cards and is read at the same index; 0 marks a card
    // that beat nothing.
    for (size_t i = 0; i < bout.cards.size(); ++i)
        lines << (answered[i] != 0 ? BoutAnswerLine(bout.cards[i], answered[i])
                                   : BoutCardLine(bout.cards[i]));
    // Cards thrown in after the defender gave up are kept apart from those laid, so both are
    // summed: six laid and two thrown in make eight taken.
    const int taken = int(bout.cards.size()) + bout.thrownIn.count();
    switch (bout.end) {
    case TBoutEnd::Beaten:
        lines << TTexts::tr("Бито: карты ушли в сброс.");
        break;
    case TBoutEnd::PlayerTook:
        // The thrown-in cards are not among the lines above, so they are named here, before the
        // total that includes them.
        if (!bout.thrownIn.empty())
            lines << TTexts::tr("Вдогонку противник подкинул: %1.", "the cards thrown in")
                         .arg(CardList(bout.thrownIn));
        lines << TTexts::tr("Вы забрали %1.", "a count of cards in the accusative")
                     .arg(cardCountAccusative(taken));
        break;
    case TBoutEnd::ComputerTook:
        lines << computerTookTable(taken);
        break;
    case TBoutEnd::GameOver:
        lines << TTexts::tr("На этом игра закончилась.");
        break;
    }
    return lines;
}

QString cardCount(int n)
{
    // The three forms are Russian's for one, few and many: "1 карта", "3 карты", "5 карт". With no
    // catalogue loaded tr() only puts the number into its source text, which would give "5 карта".
    return RussianCounted(TTexts::tr("%n карта", "a count of cards, nominative", n), n, "%n карта",
        "%n карты", "%n карт");
}

QString cardCountAccusative(int n)
{
    // Differs from the nominative only in the form for one: "1 карту", but still "3 карты" and "5
    // карт".
    return RussianCounted(TTexts::tr("%n карту", "a count of cards, accusative", n), n, "%n карту",
        "%n карты", "%n карт");
}

QString deckTip(const TGameState& state)
{
    // As in TrumpSuit, the trump set must not be empty, and this function does not check it.
    if (state.DeckCount == 0)
        return TTexts::tr("Козырь: %1. Колода кончилась").arg(TrumpSuit(state));
    return TTexts::tr("Козырь: %1. В колоде: %2", "the trump suit, then a count of cards")
        .arg(TrumpSuit(state), cardCount(state.DeckCount));
}

QString computerHandTip(int cards)
{
    // Zero has no wording of its own here, unlike in tableDescription.
    return TTexts::tr("У противника %1", "a count of cards").arg(cardCount(cards));
}

QString tableCardTip(const std::vector<TTableCard>& table, size_t place)
{
    const TCardNo card = table[place].card;
    // The whole table is paired even for one tip, since which card an answer beats depends on the
    // cards laid before it. `place` must be a valid index.
    const TTablePairs paired = PairUp(table);
    // An answer is described by the card it beats, or by its name alone if it has no partner; an
    // attacking card is described by its answer, or as unbeaten.
    if (IsAnswer(table, place))
        return paired.beats[place] < 0
            ? CardName(card)
            : TTexts::tr("%1, бьёт карту «%2»", "a card, then the card it beats")
                  .arg(CardName(card), CardName(table[size_t(paired.beats[place])].card));
    if (paired.beatenBy[place] >= 0)
        return BeatenBy(card, table[size_t(paired.beatenBy[place])].card);
    return Unbeaten(card);
}

QString panelTip(TStage stage, bool passing)
{
    // The same test as in panelText, so the panel and its tip offer passing on under the same
    // condition.
    if (passing && stage == TStage::PlayerDefends)
        return TTexts::tr("Противник нападает: побейте последнюю непобитую карту, переведите "
                          "картой того же достоинства, пока ничего не побито, или возьмите всё "
                          "(«Беру»)");
    switch (stage) {
    case TStage::Idle:
        return TTexts::tr("Игра не идёт: «Старт» или F5 начинает новую");
    case TStage::PlayerAttacks:
        return TTexts::tr("Вы нападаете: кладите карту; «Бито» — когда всё на столе побито");
    case TStage::PlayerDefends:
        return TTexts::tr(
            "Противник нападает: побейте его последнюю карту или возьмите всё («Беру»)");
    case TStage::ComputerTakes:
        return TTexts::tr(
            "Противник берёт: можно подкинуть карты того же достоинства; «Всё, нету...» — хватит");
    }
    return {};
}

} // namespace GameTexts
