// before_application.h: the one entry for what must run before the application object exists.
#pragma once

namespace quorvale::ui {

// The first base of the game's application object, so that it runs before QApplication's
// constructor: the platform's own steps (platform_quirks.h), the scale-factor policy, then
// the display check, which covers the opening of the display in QApplication's constructor.
class BeforeApplication {
protected:
    BeforeApplication();
    ~BeforeApplication();
    BeforeApplication(const BeforeApplication&) = delete;
    BeforeApplication& operator=(const BeforeApplication&) = delete;

    // The display is open: Qt's messages go where they went before (see display_failure.h).
    void displayOpened();

private:
    bool checkingDisplay_ = true;
};

} // namespace quorvale::ui
