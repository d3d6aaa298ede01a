#!/usr/bin/python3
"""Plays one whole game of the real program by keys alone and listens as a screen reader does.

Started by atspi_game_test.sh with the program already running. It finds the window in the
desktop's accessibility tree, presses keys with xdotool (Tab, Left/Right, Space, Enter) and hears
what the program says through AT-SPI: the focus, the notifications, the table's description. It
checks that the computer's cards are named as it plays them, that the table then says the same,
and that the game ends with the score the window's caption shows.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

RANKS = "шестёрк|семёрк|восьмёрк|девятк|десятк|валет|дам|корол|туз"
SUITS = "червей|бубен|треф|пик"
CARD = r"(?:(?:%s)\w*) (?:%s)" % (RANKS, SUITS)
BUTTONS = {"Старт", "Бито", "Беру", "Всё, нету..."}

heard = []  # every notification, in order
focus = {"name": None, "role": None}


def on_event(event):
    try:
        role = event.source.getRoleName()
        if event.type.startswith("object:state-changed:showing"):
            if role == "notification" and event.detail1:
                heard.append(event.source.name)
        elif event.type.startswith("object:state-changed:focused") and event.detail1:
            focus["name"], focus["role"] = event.source.name, role
    except Exception:  # the object may be gone already
        pass


def settle(quiet=0.15, longest=5.0):
    """Pumps events until none has come for `quiet` seconds."""
    context = GLib.MainContext.default()
    end = time.time() + longest
    last = time.time()
    while time.time() < end and time.time() - last < quiet:
        if context.iteration(False):
            last = time.time()
        else:
            time.sleep(0.005)


def key(name):
    subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
    settle()


def find(node, test, depth=0):
    if node is None or depth > 12:
        return None
    if test(node):
        return node
    for child in node:
        found = find(child, test, depth + 1)
        if found:
            return found
    return None


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for _ in range(100):
        for app in desktop:
            if app is not None and (app.name or "").startswith("Тальвеи"):
                return app
        time.sleep(0.1)
    sys.exit("the program is not in the accessibility tree")


def hand_size(table):
    states = pyatspi.STATE_SHOWING
    return sum(1 for child in table
               if child.getRoleName() == "push button" and child.name not in BUTTONS
               and child.getState().contains(states))


def on_card():
    return focus["role"] == "push button" and focus["name"] not in BUTTONS


def play_move(table):
    """One move: a card the rule takes, or else the action button. Returns the news."""
    start = len(heard)
    if not on_card():
        key("Right")
    for _ in range(hand_size(table)):
        key("space")
        key("Return")
        if focus["name"] == "Стол":  # the played card has left the hand
            return heard[start:]
        key("Right")
    for _ in range(40):
        if focus["name"] in BUTTONS:
            break
        key("Tab")
    key("Return")
    return heard[start:]


def check_table_follows(news, description, failures):
    """The computer's last card of a move lies on the table as the news said."""
    text = " ".join(news)
    sentences = [s for s in re.split(r"(?<=[.!]) ", text) if s]
    while sentences and sentences[-1] in ("Отбивайтесь.", "Ваш ход."):
        sentences.pop()
    if not sentences:
        return
    last = sentences[-1]
    lead = re.fullmatch(r"Противник (?:ходит|подкидывает): (%s)\." % CARD, last)
    beat = re.fullmatch(r"Противник бьёт (%s)\." % CARD, last)
    if lead and not re.search(re.escape(lead.group(1)) + " не побит", description):
        failures.append("told '%s', the table says '%s'" % (last, description))
    if beat and not re.search("побит[а]? " + re.escape(beat.group(1)), description):
        failures.append("told '%s', the table says '%s'" % (last, description))


def main():
    for kind in ("object:state-changed:showing", "object:state-changed:focused"):
        pyatspi.Registry.registerEventListener(on_event, kind)
    app = application()
    frame = find(app, lambda n: n.getRoleName() == "frame")
    table = find(app, lambda n: n.name == "Стол" and n.getRoleName() == "panel")
    if frame is None or table is None:
        sys.exit("no window or no table in the accessibility tree")
    settle(0.5)

    for _ in range(40):  # to the action button, wherever the focus starts
        if focus["name"] == "Старт":
            break
        key("Tab")
    key("Return")
    failures = []
    told = {"ходит": 0, "бьёт": 0}
    for move in range(400):
        if any("Счёт: побед" in piece for piece in heard):
            break
        news = play_move(table)
        text = " ".join(news)
        print("move %d: %s" % (move, text), flush=True)
        told["ходит"] += len(re.findall(r"Противник (?:ходит|подкидывает): %s" % CARD, text))
        told["бьёт"] += len(re.findall(r"Противник бьёт %s" % CARD, text))
        if "Счёт: побед" not in text:
            check_table_follows(news, table.description, failures)
    else:
        failures.append("the game did not end")

    score = re.search(r"Счёт: побед (\d+), поражений (\d+)\.", " ".join(heard))
    caption = re.search(r"Счёт - (\d+):(\d+)", frame.name or "")
    if not score or not caption or score.groups() != caption.groups():
        failures.append("score told %s, caption '%s'" % (score and score.groups(), frame.name))
    if told["ходит"] == 0 or told["бьёт"] == 0:
        failures.append("the computer's cards were never named: %s" % told)
    print("heard %d notifications; the computer's leads and additions named %d times, its "
          "answers %d times" % (len(heard), told["ходит"], told["бьёт"]))
    for piece in heard[-3:]:
        print("  last: " + piece)
    for failure in failures:
        print("FAIL: " + failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
