"""Starts the game and reads it as a screen reader does, through pyatspi.

Arguments: the game, the game mode stored (0 original, 1 puzzle). The
display, the buses and the store are set up by accessibility_test.sh.
Every wait polls with a deadline; the first failure ends the run.
"""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

GAME, MODE = sys.argv[1], int(sys.argv[2])
TITLE = "Zonko Flarq v1.03"
announcements = []


def fail(message):
    print("FAIL:", message, file=sys.stderr)
    print("announcements heard:", announcements, file=sys.stderr)
    sys.exit(1)


def pump(seconds):
    """Runs the bus's events for a while."""
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, seconds, check):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        try:
            found = check()
        except Exception:  # the tree changes while it is read
            found = None
        if found:
            return found
    fail("no " + what + " within %d s" % seconds)


def on_event(event):
    try:
        if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.source.name:
            announcements.append(event.source.name)
    except Exception:
        pass


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def window_titled(title):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None:
            continue
        for window in app:
            if window is not None and window.name == title:
                return window
    return None


def main_window():
    return window_titled(TITLE)


def named(window, pattern, role=None):
    for node in walk(window):
        if re.fullmatch(pattern, node.name or "") and (role is None or node.getRole() == role):
            return node
    return None


def announced(pattern, since):
    return next((text for text in announcements[since:] if re.fullmatch(pattern, text)), None)


def key(window_id, *keys):
    subprocess.run(["xdotool", "windowfocus", "--sync", window_id], check=False)
    subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True)


pyatspi.Registry.registerEventListener(on_event, "object:state-changed:showing",
                                       "object:property-change:accessible-name")
game = subprocess.Popen([GAME])
try:
    window = wait_for("main window on the accessibility bus", 30, main_window)
    window_id = wait_for("main window on the display", 10, lambda: subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", "^" + TITLE + "$"],
        capture_output=True, text=True).stdout.split()[:1])[0]

    # The side panel: each figure read with its name.
    for pattern in [r"Score \d+", r"Level \d+", r"Blocks \d+", r"High score \d+", r"Next block: none"]:
        wait_for("'" + pattern + "'", 10, lambda: named(window, pattern))
    wait_for("link to the web address", 5,
             lambda: named(window, r"zonkoflarq\.example\.org", pyatspi.ROLE_LINK))
    wait_for("tagline", 5, lambda: named(window, r"Zonko Flarq - lay the pipes.*"))
    board = wait_for("board", 5, lambda: named(window, "Board"))
    if "Column heights from left to right" not in board.description:
        fail("the board says " + repr(board.description))

    if MODE == 0:
        # Options > Sound > Volume...: each slider read with its name and level.
        key(window_id, "alt+o", "Down", "Down", "Down", "Down", "Right", "End", "Return")
        volume = wait_for("Volume dialog", 10, lambda: window_titled("Volume"))
        music = wait_for("music slider", 5, lambda: named(volume, "Music volume", pyatspi.ROLE_SLIDER))
        named(volume, "Effects volume", pyatspi.ROLE_SLIDER) or fail("no effects slider")
        if music.queryValue().currentValue != 90:
            fail("the music slider reads %s" % music.queryValue().currentValue)
        subprocess.run(["xdotool", "key", "--delay", "60", "Left"], check=True)
        wait_for("music slider one step down", 5,
                 lambda: music.queryValue().currentValue == 89 and named(volume, "89%"))
        subprocess.run(["xdotool", "key", "--delay", "60", "Escape"], check=True)
        wait_for("Volume dialog closed", 10, lambda: window_titled("Volume") is None
                 or not window_titled("Volume").getState().contains(pyatspi.STATE_SHOWING))

    heard = len(announcements)
    key(window_id, "Return")
    if MODE == 0:
        wait_for("new level announced", 20, lambda: announced(r"Level 1", heard))
        wait_for("next block named", 20, lambda: named(window, r"Next block: (a |one |two ).*"))
        wait_for("falling block in column 4", 20,
                 lambda: "column 4" in board.description and "Falling block: " in board.description)
        key(window_id, "Left", "Left")
        wait_for("falling block moved to column 2", 20,
                 lambda: re.search(r"Falling block: [^.]*, column 2\.", board.description))
        heard = len(announcements)
        key(window_id, "b")
        wait_for("board read on key B", 10, lambda: announced(r"Falling block: .*Column heights.*", heard))
    else:
        wait_for("puzzle level announced", 60,
                 lambda: announced(r"Level 1\. Remove the blinking block\. Press Enter to Start", heard))
        wait_for("puzzle target described", 10,
                 lambda: re.search(r"Target: column \d, row \d+, (uncovered|under 1 block|under \d+ blocks)\.",
                                   board.description))
        key(window_id, "Return")
        wait_for("falling block", 20, lambda: "Falling block: " in board.description)
    heard = len(announcements)
    key(window_id, "p")
    wait_for("pause announced", 10, lambda: announced("Paused", heard))
    key(window_id, "p")
    wait_for("resume announced", 10, lambda: announced("Resumed", heard))
    heard = len(announcements)
    key(window_id, "q")
    wait_for("game over announced", 10, lambda: announced(r"Game over\. Final score \d+.*", heard))
    print("mode %d: heard %s" % (MODE, announcements))
    print("board: " + board.description)
finally:
    game.terminate()
    try:
        game.wait(20)
    except subprocess.TimeoutExpired:
        game.kill()
