// display_failure.h: one clear line and exit status 1 when no display can be opened.
#pragma once

namespace quorvale::ui {

// Lives across the making of the application object. Qt reports a display it cannot open (a
// stale DISPLAY, a dead Wayland socket, an unknown QT_QPA_PLATFORM) with several lines and an
// abort, which leaves a core file behind; while this lives, that report becomes one line
// naming the display, and the program ends with status 1. Qt's other messages meanwhile are
// held and passed on once the display is open.
class DisplayFailureReport {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;

    // The display is open: Qt's messages go where they went before, the held ones first.
    void displayOpened();

private:
    bool active_ = true;
};

} // namespace quorvale::ui
