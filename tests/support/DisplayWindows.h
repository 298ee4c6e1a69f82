#pragma once
// The top-level windows on the X display as a window manager sees them: the viewable window with
// a given title, and closing it the way a window manager asks a program to. Used to drive the
// program itself, started as a process of its own.
#include <QByteArray>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

class DisplayWindows {
public:
    DisplayWindows() : m_c(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_name = Atom("_NET_WM_NAME");
        m_utf8 = Atom("UTF8_STRING");
    }
    ~DisplayWindows() { xcb_disconnect(m_c); }
    DisplayWindows(const DisplayWindows&) = delete;
    DisplayWindows& operator=(const DisplayWindows&) = delete;

    bool Connected() const { return !xcb_connection_has_error(m_c); }

    // The viewable top-level window of that title, or XCB_WINDOW_NONE.
    xcb_window_t Find(const QByteArray& title)
    {
        xcb_window_t found = XCB_WINDOW_NONE;
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return found;
        const xcb_window_t* kids = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && found == XCB_WINDOW_NONE; ++i) {
            xcb_get_property_reply_t* p =
                xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, kids[i], m_name, m_utf8, 0, 64), nullptr);
            xcb_get_window_attributes_reply_t* a =
                xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, kids[i]), nullptr);
            if (p && a && a->map_state == XCB_MAP_STATE_VIEWABLE &&
                QByteArray(static_cast<const char*>(xcb_get_property_value(p)), xcb_get_property_value_length(p)) ==
                    title)
                found = kids[i];
            std::free(p);
            std::free(a);
        }
        std::free(tree);
        return found;
    }

    // Asks the window's program to close it (WM_DELETE_WINDOW), and makes sure the display has
    // passed the request on before anything else happens on this connection.
    void Close(xcb_window_t window)
    {
        xcb_client_message_event_t close{};
        close.response_type = XCB_CLIENT_MESSAGE;
        close.format = 32;
        close.window = window;
        close.type = Atom("WM_PROTOCOLS");
        close.data.data32[0] = Atom("WM_DELETE_WINDOW");
        close.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(m_c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&close));
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* r =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return atom;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root = XCB_WINDOW_NONE;
    xcb_atom_t m_name = XCB_ATOM_NONE, m_utf8 = XCB_ATOM_NONE;
};
