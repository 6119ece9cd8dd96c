"""The window as a screen reader sees it, through AT-SPI: names, roles, states.

AT-SPI works on Wayland for GTK 3 programs (screen positions do not, which
no case needs).  Every read asks the window afresh: the cases look at what
changed after a key.
"""

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

from session import wait_for  # noqa: E402

# A sanitized build on a busy machine answers slowly; waiting is cheaper than a false failure.
Atspi.set_timeout(15000, 30000)


class Node:
    def __init__(self, accessible):
        self._accessible = accessible
        accessible.clear_cache()

    @property
    def name(self):
        self._accessible.clear_cache()
        return self._accessible.get_name() or ""

    @property
    def role(self):
        return self._accessible.get_role_name()

    def has(self, state):
        self._accessible.clear_cache()
        return self._accessible.get_state_set().contains(getattr(Atspi.StateType, state.upper()))

    def children(self):
        return [Node(child) for child in (self._accessible.get_child_at_index(i)
                                          for i in range(self._accessible.get_child_count())) if child]

    def text(self):
        text = self._accessible.get_text_iface()
        return text.get_text(0, text.get_character_count()) if text else ""

    def selected_names(self):
        """The names of the chosen items of a list or a combo box."""
        self._accessible.clear_cache()
        chosen = self._accessible.get_selection_iface()
        if not chosen:
            return []
        return [chosen.get_selected_child(i).get_name() for i in range(chosen.get_n_selected_children())]

    def find_all(self, role=None, name=None, showing=True):
        """Descendants of the role and name, looking only into what is on the screen."""
        found = []
        for child in self.children():
            if showing and not child.has("showing"):
                continue
            if (role is None or child.role == role) and (name is None or child.name == name):
                found.append(child)
            found.extend(child.find_all(role, name, showing))
        return found

    def find(self, role=None, name=None):
        found = self.find_all(role, name)
        if not found:
            raise AssertionError("no %s named %r on the screen" % (role or "object", name))
        return found[0]

    def focused(self):
        """The object with the keyboard focus, among those on the screen."""
        for child in self.children():
            if not child.has("showing"):
                continue
            if child.has("focused"):
                return child
            inner = child.focused()
            if inner:
                return inner
        return None


def application(pid):
    """The accessible application of the process, once its window is there."""
    def find():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app and app.get_process_id() == pid and app.get_child_count() > 0:
                    return Node(app)
            except GLib.Error:  # an application that ended meanwhile
                continue
        return None
    return wait_for("the window's accessible objects", find, every=0.25)
