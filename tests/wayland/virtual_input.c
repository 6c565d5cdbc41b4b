/* virtual_input.c: one virtual pointer and one virtual keyboard on a wlroots compositor's
 * seat, held for the whole of a test and driven by lines on standard input.
 *
 * A seat that has no keyboard yet when a key comes loses it (a client that makes a keyboard
 * for each key, as wtype does, sees the first ones go); a real desktop always has both
 * devices, and so does a test that keeps this client running. Commands, one a line:
 *   move X Y     the pointer to X, Y in the layout (its size is given on the command line)
 *   press, release, click   the left button
 *   key COMBO... each combination pressed and released in turn: modifiers joined to the key
 *                with "+", keys by their XKB names (alt+F4, Down, a)
 *   sleep MS     waits
 *   sync         answers "ok" once the compositor has taken everything before it
 * Usage: virtual_input WIDTH HEIGHT, on the compositor that WAYLAND_DISPLAY names. */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <strings.h>
#include <sys/mman.h>
#include <time.h>
#include <unistd.h>

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include "virtual-keyboard-unstable-v1-client-protocol.h"
#include "virtual-pointer-unstable-v1-client-protocol.h"

enum { left_button = 0x110 /* BTN_LEFT */ };

struct input {
    struct wl_display *display;
    struct wl_seat *seat;
    struct zwlr_virtual_pointer_manager_v1 *pointer_manager;
    struct zwp_virtual_keyboard_manager_v1 *keyboard_manager;
    struct zwlr_virtual_pointer_v1 *pointer;
    struct zwp_virtual_keyboard_v1 *keyboard;
    struct xkb_keymap *keymap;
    struct xkb_state *state;
    unsigned width, height;
};

static void fail(const char *what) {
    fprintf(stderr, "virtual_input: %s\n", what);
    exit(1);
}

static uint32_t now_ms(void) {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return (uint32_t)(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

static void sleep_ms(long ms) {
    struct timespec t = {ms / 1000, (ms % 1000) * 1000000};
    nanosleep(&t, NULL);
}

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
    (void)version;
    struct input *in = data;
    if (strcmp(interface, wl_seat_interface.name) == 0 && in->seat == NULL) {
        in->seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0) {
        in->pointer_manager =
            wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    } else if (strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0) {
        in->keyboard_manager =
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

/* The compositor reads keys by the keymap the keyboard sends: the default US one. */
static void send_keymap(struct input *in) {
    struct xkb_context *context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    if (context == NULL) {
        fail("no XKB context");
    }
    in->keymap = xkb_keymap_new_from_names(context, NULL, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (in->keymap == NULL) {
        fail("the default keymap does not compile");
    }
    in->state = xkb_state_new(in->keymap);
    char *text = xkb_keymap_get_as_string(in->keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const size_t size = strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != (ssize_t)size) {
        fail("cannot hand the keymap over");
    }
    zwp_virtual_keyboard_v1_keymap(in->keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                   (uint32_t)size);
    close(fd);
    free(text);
    xkb_context_unref(context);
}

/* The key that gives keysym name on the keymap's first level, 0 if none does. */
static xkb_keycode_t keycode_of(struct input *in, const char *name) {
    static const char *const modifiers[][2] = {
        {"alt", "Alt_L"}, {"ctrl", "Control_L"}, {"shift", "Shift_L"}, {"super", "Super_L"}};
    for (size_t i = 0; i < sizeof modifiers / sizeof modifiers[0]; ++i) {
        if (strcasecmp(name, modifiers[i][0]) == 0) {
            name = modifiers[i][1];
        }
    }
    xkb_keysym_t wanted = xkb_keysym_from_name(name, XKB_KEYSYM_NO_FLAGS);
    if (wanted == XKB_KEY_NoSymbol) {
        wanted = xkb_keysym_from_name(name, XKB_KEYSYM_CASE_INSENSITIVE);
    }
    const xkb_keycode_t last = xkb_keymap_max_keycode(in->keymap);
    for (xkb_keycode_t code = xkb_keymap_min_keycode(in->keymap); code <= last; ++code) {
        const xkb_keysym_t *syms;
        const int count = xkb_keymap_key_get_syms_by_level(in->keymap, code, 0, 0, &syms);
        for (int i = 0; i < count; ++i) {
            if (syms[i] == wanted) {
                return code;
            }
        }
    }
    return 0;
}

/* One key goes down or up; the modifiers it changes go with it, as a real keyboard's do. */
static void send_key(struct input *in, xkb_keycode_t code, int down) {
    xkb_state_update_key(in->state, code, down ? XKB_KEY_DOWN : XKB_KEY_UP);
    zwp_virtual_keyboard_v1_key(in->keyboard, now_ms(), code - 8,
                                down ? WL_KEYBOARD_KEY_STATE_PRESSED
                                     : WL_KEYBOARD_KEY_STATE_RELEASED);
    zwp_virtual_keyboard_v1_modifiers(
        in->keyboard, xkb_state_serialize_mods(in->state, XKB_STATE_MODS_DEPRESSED),
        xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LATCHED),
        xkb_state_serialize_mods(in->state, XKB_STATE_MODS_LOCKED),
        xkb_state_serialize_layout(in->state, XKB_STATE_LAYOUT_EFFECTIVE));
    wl_display_flush(in->display);
    sleep_ms(20);
}

static void press_combination(struct input *in, char *combination) {
    xkb_keycode_t codes[8];
    size_t count = 0;
    for (char *part = strtok(combination, "+"); part != NULL; part = strtok(NULL, "+")) {
        if (count == sizeof codes / sizeof codes[0] || (codes[count] = keycode_of(in, part)) == 0) {
            fprintf(stderr, "virtual_input: no key %s\n", part);
            exit(1);
        }
        ++count;
    }
    for (size_t i = 0; i < count; ++i) {
        send_key(in, codes[i], 1);
    }
    for (size_t i = count; i-- > 0;) {
        send_key(in, codes[i], 0);
    }
}

static void send_button(struct input *in, int down) {
    zwlr_virtual_pointer_v1_button(in->pointer, now_ms(), left_button,
                                   down ? WL_POINTER_BUTTON_STATE_PRESSED
                                        : WL_POINTER_BUTTON_STATE_RELEASED);
    zwlr_virtual_pointer_v1_frame(in->pointer);
    wl_display_flush(in->display);
    sleep_ms(20);
}

static void run(struct input *in, char *line) {
    char *command = strtok(line, " \t\n");
    if (command == NULL) {
        return;
    }
    if (strcmp(command, "move") == 0) {
        const char *x = strtok(NULL, " \t\n");
        const char *y = strtok(NULL, " \t\n");
        if (x == NULL || y == NULL) {
            fail("move needs X and Y");
        }
        zwlr_virtual_pointer_v1_motion_absolute(in->pointer, now_ms(), (uint32_t)atoi(x),
                                                (uint32_t)atoi(y), in->width, in->height);
        zwlr_virtual_pointer_v1_frame(in->pointer);
        wl_display_flush(in->display);
        sleep_ms(20);
    } else if (strcmp(command, "press") == 0 || strcmp(command, "click") == 0) {
        send_button(in, 1);
        if (strcmp(command, "click") == 0) {
            send_button(in, 0);
        }
    } else if (strcmp(command, "release") == 0) {
        send_button(in, 0);
    } else if (strcmp(command, "key") == 0) {
        char *combinations[16];
        size_t count = 0;
        for (char *c = strtok(NULL, " \t\n"); c != NULL && count < 16; c = strtok(NULL, " \t\n")) {
            combinations[count++] = c;
        }
        for (size_t i = 0; i < count; ++i) {
            press_combination(in, combinations[i]);
        }
    } else if (strcmp(command, "sleep") == 0) {
        const char *ms = strtok(NULL, " \t\n");
        sleep_ms(ms != NULL ? atol(ms) : 0);
    } else if (strcmp(command, "sync") == 0) {
        if (wl_display_roundtrip(in->display) < 0) {
            fail("the compositor went away");
        }
        puts("ok");
        fflush(stdout);
    } else {
        fprintf(stderr, "virtual_input: no command %s\n", command);
        exit(1);
    }
}

int main(int argc, char **argv) {
    struct input in = {0};
    if (argc != 3 || (in.width = (unsigned)atoi(argv[1])) == 0 ||
        (in.height = (unsigned)atoi(argv[2])) == 0) {
        fail("usage: virtual_input WIDTH HEIGHT");
    }
    in.display = wl_display_connect(NULL);
    if (in.display == NULL) {
        fail("no Wayland compositor to connect to");
    }
    struct wl_registry *registry = wl_display_get_registry(in.display);
    wl_registry_add_listener(registry, &registry_listener, &in);
    wl_display_roundtrip(in.display);
    if (in.seat == NULL || in.pointer_manager == NULL || in.keyboard_manager == NULL) {
        fail("the compositor offers no seat, virtual pointer or virtual keyboard");
    }
    in.pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(in.pointer_manager,
                                                                         in.seat);
    in.keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(in.keyboard_manager,
                                                                          in.seat);
    send_keymap(&in);
    if (wl_display_roundtrip(in.display) < 0) {
        fail("the compositor refused the devices");
    }
    puts("ok");
    fflush(stdout);

    char line[1024];
    while (fgets(line, sizeof line, stdin) != NULL) {
        run(&in, line);
    }
    wl_display_roundtrip(in.display);
    return 0;
}
