#include "GameTexts.h"

#include "CardNames.h"
#include "Cards.h"

#include <QStringList>

namespace {

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Russian counts take one of three forms: 1, 21 ...; 2-4, 22-24 ...; 0, 5-20, 25 ...
QString Counted(int n, const char* one, const char* few, const char* many)
{
    const int tens = n % 100;
    const int units = n % 10;
    const char* word = many;
    if (units == 1 && tens != 11)
        word = one;
    else if (units >= 2 && units <= 4 && (tens < 12 || tens > 14))
        word = few;
    return QString::number(n) + u' ' + Utf8(word);
}

// "побита" for the feminine rank words, "побит" for валет, король, туз.
QString Agreed(TCardNo card, const char* feminine, const char* masculine)
{
    return Utf8(CardNameIsMasculine(card) ? masculine : feminine);
}

// The cards in play as the defender's answers pair them: an attacking card followed by a card of
// the other side is beaten by it; an attacking card followed by another attacking card, or by
// nothing, is still unbeaten.
QString Pairs(const std::vector<TTableCard>& table)
{
    QStringList pairs;
    const bool attackerIsComputer = table.front().byComputer;
    for (size_t i = 0; i < table.size(); ++i) {
        const TCardNo attack = table[i].card;
        const bool answered = i + 1 < table.size() && table[i + 1].byComputer != attackerIsComputer;
        if (table[i].byComputer != attackerIsComputer) {
            pairs << CardName(attack); // an answer without its card: named as it lies
        } else if (answered) {
            pairs << CardName(attack) + u' ' + Agreed(attack, "побита", "побит") + u' '
                    + CardNameInstrumental(table[i + 1].card);
            ++i;
        } else {
            pairs << CardName(attack) + u' ' + Agreed(attack, "не побита", "не побит");
        }
    }
    return Utf8("На столе: ") + pairs.join(QStringLiteral("; ")) + u'.';
}

// An attacking card is answered by the next card when that one was laid by the other side.
bool AnsweredAt(const std::vector<TTableCard>& table, size_t i)
{
    const bool attackerIsComputer = table.front().byComputer;
    return table[i].byComputer == attackerIsComputer && i + 1 < table.size()
        && table[i + 1].byComputer != attackerIsComputer;
}

QString Trumps(const TGameState& state)
{
    const QString suit = SuitName(SuitOf(state.TrumpCards.lowest()));
    if (state.DeckCount == 0)
        return Utf8("Козыри — ") + suit + u'.';
    return Utf8("Козыри — ") + suit + Utf8(", под колодой ") + CardName(state.Deck[1]) + u'.';
}

} // namespace

namespace GameTexts {

QString panelText(TStage stage)
{
    switch (stage) {
    case TStage::Idle:
        return Utf8("Новая игра (F5)");
    case TStage::PlayerAttacks:
        return Utf8("Ваш ход...");
    case TStage::PlayerDefends:
        return Utf8("Ход противника. Отбивайтесь...");
    case TStage::ComputerTakes:
        return Utf8("Беру. Добавляйте...");
    }
    return {};
}

QString buttonCaption(TStage stage)
{
    switch (stage) {
    case TStage::Idle:
        return Utf8("Старт");
    case TStage::PlayerAttacks:
        return Utf8("Бито");
    case TStage::PlayerDefends:
        return Utf8("Беру");
    case TStage::ComputerTakes:
        return Utf8("Всё, нету...");
    }
    return {};
}

QString titleBanner()
{
    return Utf8("\"Тальвеи\"");
}

QString resultBanner(TGameResult result)
{
    switch (result) {
    case TGameResult::Drawn:
        return Utf8("Ничья!!!");
    case TGameResult::Lost:
        return Utf8("Проигрыш!!!");
    case TGameResult::Won:
        return Utf8("Победа!!!");
    }
    return {};
}

QString gameTitle()
{
    return Utf8("Игра в \"Тальвеи\" ver." TALVEI_VERSION);
}

QString caption(int wins, int losses)
{
    return gameTitle() + Utf8(" Счёт - ") + QString::number(wins) + u':' + QString::number(losses);
}

QString tableName()
{
    return Utf8("Стол");
}

QString tableDescription(const TGameState& state, const std::vector<TTableCard>& table)
{
    QStringList parts;
    parts << (table.empty() ? Utf8("На столе пусто.") : Pairs(table));
    if (state.TrumpCards.empty())
        return parts.join(u' '); // no game dealt yet: nothing else lies on the table
    parts << (state.ComputerCount == 0
            ? Utf8("У противника нет карт.")
            : Utf8("У противника ") + cardCount(state.ComputerCount) + u'.');
    parts << (state.DeckCount == 0 ? Utf8("Колода кончилась.")
                                   : Utf8("В колоде ") + cardCount(state.DeckCount) + u'.');
    parts << Trumps(state);
    return parts.join(u' ');
}

QString bannerDescription(const QString& banner, TCardSet revealed)
{
    QString text = banner;
    text.remove(u'"').remove(u'!');
    text += u'.';
    if (!revealed.empty())
        text += Utf8(" Карты противника: ") + CardList(revealed) + u'.';
    return text;
}

QString newGame(TCardNo trumpCard)
{
    return Utf8("Новая игра. Козыри — ") + SuitName(SuitOf(trumpCard)) + Utf8(", под колодой ")
        + CardName(trumpCard) + u'.';
}

QString computerLeads(TCardNo card)
{
    return Utf8("Противник ходит: ") + CardName(card) + u'.';
}

QString computerAdds(TCardNo card)
{
    return Utf8("Противник подкидывает: ") + CardName(card) + u'.';
}

QString computerBeats(TCardNo card)
{
    return Utf8("Противник бьёт ") + CardNameInstrumental(card) + u'.';
}

QString computerGivesUp()
{
    return Utf8("Противник берёт.");
}

QString computerTookTable(int cards)
{
    return Utf8("Противник забрал ") + cardCountAccusative(cards) + u'.';
}

QString playerTookTable(int cards, TCardSet addedByComputer)
{
    QString text;
    if (!addedByComputer.empty())
        text = Utf8("Противник подкидывает: ") + CardList(addedByComputer) + Utf8(". ");
    return text + Utf8("Вы забрали ") + cardCountAccusative(cards) + u'.';
}

QString beaten()
{
    return Utf8("Бито.");
}

QString yourAttack()
{
    return Utf8("Ваш ход.");
}

QString yourDefence()
{
    return Utf8("Отбивайтесь.");
}

QString gameOver(const TGameEnd& end)
{
    QString text;
    switch (end.result) {
    case TGameResult::Drawn:
        text = Utf8("Ничья.");
        break;
    case TGameResult::Lost:
        text = Utf8("Проигрыш.");
        break;
    case TGameResult::Won:
        text = Utf8("Победа! Карты противника: ") + CardList(end.computerCards) + u'.';
        break;
    }
    return text + Utf8(" Счёт: побед ") + QString::number(end.wins) + Utf8(", поражений ")
        + QString::number(end.losses) + u'.';
}

QString lifted(TCardNo card)
{
    return Agreed(card, "Поднята.", "Поднят.");
}

QString refused()
{
    return Utf8("Эта карта не подходит.");
}

QString hint(TDecision decision, TStage stage, TCardNo card)
{
    QString advice;
    if (card == 0)
        advice = Utf8("нажмите «") + buttonCaption(stage) + Utf8("»");
    else if (decision == TDecision::Lead)
        advice = Utf8("ходите ") + CardNameInstrumental(card);
    else if (decision == TDecision::Defend)
        advice = Utf8("бейте ") + CardNameInstrumental(card);
    else
        advice = Utf8("подкиньте ") + CardNameAccusative(card);
    return Utf8("Подсказка: ") + advice + u'.';
}

QString discards(TCardSet cards)
{
    if (cards.empty())
        return Utf8("Сброс пуст.");
    return Utf8("В сбросе ") + cardCount(cards.count()) + Utf8(": ") + CardList(cards) + u'.';
}

QString cardCount(int n)
{
    return Counted(n, "карта", "карты", "карт");
}

QString cardCountAccusative(int n)
{
    return Counted(n, "карту", "карты", "карт");
}

QString deckTip(const TGameState& state)
{
    const QString trumps
        = Utf8("Козырь: ") + SuitName(SuitOf(state.TrumpCards.lowest())) + Utf8(". ");
    if (state.DeckCount == 0)
        return trumps + Utf8("Колода кончилась");
    return trumps + Utf8("В колоде: ") + cardCount(state.DeckCount);
}

QString computerHandTip(int cards)
{
    return Utf8("У противника ") + cardCount(cards);
}

QString tableCardTip(const std::vector<TTableCard>& table, size_t place)
{
    const TCardNo card = table[place].card;
    const bool attackerIsComputer = table.front().byComputer;
    if (table[place].byComputer != attackerIsComputer && place > 0)
        return CardName(card) + Utf8(", бьёт карту «") + CardName(table[place - 1].card) + u'»';
    if (AnsweredAt(table, place))
        return CardName(card) + u' ' + Agreed(card, "побита", "побит") + u' '
            + CardNameInstrumental(table[place + 1].card);
    return CardName(card) + u' ' + Agreed(card, "не побита", "не побит");
}

QString panelTip(TStage stage)
{
    switch (stage) {
    case TStage::Idle:
        return Utf8("Игра не идёт: «Старт» или F5 начинает новую");
    case TStage::PlayerAttacks:
        return Utf8("Вы нападаете: кладите карту; «Бито» — когда всё на столе побито");
    case TStage::PlayerDefends:
        return Utf8("Противник нападает: побейте его последнюю карту или возьмите всё («Беру»)");
    case TStage::ComputerTakes:
        return Utf8(
            "Противник берёт: можно подкинуть карты того же достоинства; «Всё, нету...» — хватит");
    }
    return {};
}

} // namespace GameTexts
