#!/usr/bin/python3
"""The real window as a screen reader meets it, over AT-SPI: the program given as the argument is
started on the X server of xvfb-run, inside a D-Bus session of its own (dbus-run-session, started
within xvfb-run so that the accessibility bus can reach the display), and read and driven through
the accessibility bus alone, as the page is tested through its tree: the scroll bars named by
their own captions with their values and units, the menu's options checkable whether on or off,
Tab into a radio group at its checked item, F10 opening the menu bar."""

import os
import subprocess
import sys
import tempfile
import time
import unittest

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else "build/apps/wellen/wellen"

# X keysyms of the keys pressed.
TAB, F10, DOWN = 0xFF09, 0xFFC7, 0xFF54


def wait_until(condition, what, seconds=10.0):
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def press(keysym):
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def has(accessible, state):
    return accessible.getState().contains(state)


class Window(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.settings = tempfile.TemporaryDirectory()
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                   XDG_CONFIG_HOME=cls.settings.name)
        cls.program = subprocess.Popen([PROGRAM], env=env)

        def application():
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "wellen" and app.childCount > 0:
                    return app
            return None

        cls.app = wait_until(application, "the program on the accessibility bus", 60)
        cls.qt = tuple(int(part) for part in Atspi.Accessible.get_toolkit_version(cls.app).split(".")[:2])
        wait_until(lambda: cls.find(pyatspi.ROLE_PUSH_BUTTON, "Zeichne"), "the window's controls")

    @classmethod
    def tearDownClass(cls):
        running = cls.program.poll() is None
        cls.program.terminate()
        cls.program.wait(10)
        cls.settings.cleanup()
        assert running, "the program ended while it was tested"

    @classmethod
    def all(cls, role=None, name=None, below=None):
        found = []

        def walk(accessible, depth):
            if accessible is None or depth > 12:
                return
            Atspi.Accessible.clear_cache(accessible)
            if (role is None or accessible.getRole() == role) and (name is None or accessible.name == name):
                found.append(accessible)
            for child in accessible:
                walk(child, depth + 1)

        walk(below or cls.app, 0)
        return found

    @classmethod
    def find(cls, role, name, below=None):
        found = cls.all(role, name, below)
        return found[0] if found else None

    def focused(self):
        # A menu bar's title counts as focused while its menu is open: the innermost is meant.
        focused = [a for a in self.all() if has(a, pyatspi.STATE_FOCUSED)]
        return focused[-1].name if focused else None

    def act(self, accessible):
        action = accessible.queryAction()
        action.doAction(0)

    def value_text(self, bar):
        """The value as a screen reader reads it: the attribute valuetext, as browsers give it,
        where Qt's bridge passes attributes on (from Qt 6.8), else the start of the description."""
        Atspi.Accessible.clear_cache(bar)
        if self.qt >= (6, 8):
            return dict(attribute.split(":", 1) for attribute in bar.getAttributes()).get("valuetext")
        return bar.description.split(". ")[0]

    def test_scroll_bars_are_named_by_their_captions_with_value_and_unit(self):
        for name, caption, value, text in [
                ("Frequenz", "Frequenz : 10 Hz", 10, "10 Hz"),
                ("Ausbreitungsgeschwindigkeit", "Ausbreitungsgeschwindigkeit : 20 px/klick", 20,
                 "20 px je Schritt, 2000 px je Sekunde"),
                ("Wiedergabegeschwindigkeit", "Wiedergabegeschw.", 150, "150 ms Pause")]:
            with self.subTest(name):
                bar = self.find(pyatspi.ROLE_SLIDER, name)
                self.assertIsNotNone(bar)
                labels = [target.name for relation in bar.getRelationSet()
                          if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                          for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
                self.assertEqual(labels, [caption])
                self.assertEqual(bar.queryValue().currentValue, value)
                self.assertEqual(self.value_text(bar), text)
        # Moved over AT-SPI: the caption and the value text follow.
        bar = self.find(pyatspi.ROLE_SLIDER, "Frequenz")
        bar.queryValue().currentValue = 12
        wait_until(lambda: self.find(pyatspi.ROLE_LABEL, "Frequenz : 12 Hz"), "the caption of 12 Hz")
        self.assertEqual(self.value_text(bar), "12 Hz")
        bar.queryValue().currentValue = 10
        wait_until(lambda: self.find(pyatspi.ROLE_LABEL, "Frequenz : 10 Hz"), "the caption of 10 Hz")

    def test_options_in_the_menu_are_checkable_whether_on_or_off(self):
        def checkable(entry):
            return (entry.getRole() in (pyatspi.ROLE_CHECK_BOX, pyatspi.ROLE_CHECK_MENU_ITEM)
                    or has(entry, pyatspi.STATE_CHECKABLE))

        for name in ["Stehende Welle weiterlaufen lassen", "Knoten und Bäuche", "Zeit in Sekunden",
                     "für Schwarzweißdruck", "Druckbild mit y-t-Diagramm"]:
            with self.subTest(name):
                entry = self.find(None, name)
                self.assertIsNotNone(entry)
                self.assertTrue(checkable(entry), entry.getRoleName())
                self.assertFalse(has(entry, pyatspi.STATE_CHECKED))
                self.act(entry)
                wait_until(lambda: has(entry, pyatspi.STATE_CHECKED), name + " on")
                self.assertTrue(checkable(entry))
                self.act(entry)
                wait_until(lambda: not has(entry, pyatspi.STATE_CHECKED), name + " off")
        # A command is no check box.
        self.assertEqual(self.find(None, "Bild speichern …").getRole(), pyatspi.ROLE_MENU_ITEM)
        self.assertEqual(self.find(pyatspi.ROLE_POPUP_MENU, "Ansicht").childCount > 0, True)

    def test_tab_enters_a_radio_group_at_its_checked_item(self):
        # The item that had the focus last is not the one selected since (by a screen reader's
        # action, as by a link or the program).
        self.find(pyatspi.ROLE_RADIO_BUTTON, "unendlich lang").queryComponent().grabFocus()
        wait_until(lambda: self.focused() == "unendlich lang", "the focus on unendlich lang")
        fixed = self.find(pyatspi.ROLE_RADIO_BUTTON, "festes Ende")
        self.act(fixed)
        wait_until(lambda: has(fixed, pyatspi.STATE_CHECKED), "festes Ende checked")
        self.find(pyatspi.ROLE_PUSH_BUTTON, "Zeichne").queryComponent().grabFocus()
        wait_until(lambda: self.focused() == "Zeichne", "the focus on Zeichne")
        press(TAB)
        wait_until(lambda: self.focused() == "festes Ende", "the focus on festes Ende")
        self.act(self.find(pyatspi.ROLE_RADIO_BUTTON, "unendlich lang"))

    def test_the_drawing_area_tells_each_mode_briefly_and_in_full(self):
        """After a step the news (where Qt cannot announce, at the description's start) and the
        whole scene: the end, the reflecting source with its damping, the single crest."""
        area = self.find(None, "Zeichenfläche")
        self.assertIsNotNone(area)

        def description():
            Atspi.Accessible.clear_cache(area)
            return area.description

        fixed = self.find(pyatspi.ROLE_RADIO_BUTTON, "festes Ende")
        self.act(fixed)
        wait_until(lambda: has(fixed, pyatspi.STATE_CHECKED), "festes Ende checked")
        for option, news, scene in [
                (None, "Schritt 1: die Welle ist bis 20 px gekommen.", "Festes Ende bei 400 px. Schritt 1."),
                ("Reflexion auch am Erreger", "Schritt 1: die Welle ist bis 20 px gekommen.",
                 "Festes Ende bei 400 px. Erreger reflektiert, Dämpfung 5 %. Schritt 1."),
                ("Einzelner Wellenberg", "Schritt 1: der Wellenberg ist bis 20 px gekommen.",
                 "Der Wellenberg läuft nach rechts, seine Front bei 20 px")]:
            with self.subTest(option or "festes Ende"):
                if option:
                    self.act(self.find(None, option))
                self.act(self.find(pyatspi.ROLE_PUSH_BUTTON, "Reset"))
                wait_until(lambda: "Schritt 0." in description(), "step 0")
                self.act(self.find(pyatspi.ROLE_PUSH_BUTTON, "Schritt"))
                wait_until(lambda: scene in description(), scene)
                if self.qt < (6, 8):
                    self.assertTrue(description().startswith(news), description())
        for option in ["Einzelner Wellenberg", "Reflexion auch am Erreger"]:
            self.act(self.find(None, option))
        self.act(self.find(pyatspi.ROLE_RADIO_BUTTON, "unendlich lang"))

    def test_f10_opens_the_menu_and_closes_it(self):
        self.find(pyatspi.ROLE_PUSH_BUTTON, "Schritt").queryComponent().grabFocus()
        wait_until(lambda: self.focused() == "Schritt", "the focus on Schritt")
        menu = self.find(pyatspi.ROLE_POPUP_MENU, "Datei")
        self.assertIsNotNone(menu)
        self.assertFalse(has(menu, pyatspi.STATE_SHOWING))
        press(F10)
        wait_until(lambda: has(menu, pyatspi.STATE_SHOWING), "the menu Datei shown")
        press(DOWN)
        wait_until(lambda: self.focused() == "Bild speichern …", "the focus on its first entry")
        press(F10)
        wait_until(lambda: not has(menu, pyatspi.STATE_SHOWING), "the menu closed")
        wait_until(lambda: self.focused() == "Schritt", "the focus back on Schritt")


if __name__ == "__main__":
    # pyatspi calls what libatspi names deprecated: not this test's concern.
    unittest.main(verbosity=2, warnings="ignore")
