// before_application.cpp: the platform's steps, the scale-factor policy, the display check.
#include "platform/before_application.h"

#include "platform/display_failure.h"
#include "platform/high_dpi_policy.h"
#include "platform/platform_quirks.h"

namespace quorvale::ui {

BeforeApplication::BeforeApplication() {
    platformBeforeApplication();
    applyHighDpiPolicy();
    // Last, so that the message handlers the platform installed are the ones the check hands
    // Qt's messages back to.
    startDisplayCheck();
}

BeforeApplication::~BeforeApplication() {
    displayOpened();
}

void BeforeApplication::displayOpened() {
    if (checkingDisplay_) {
        checkingDisplay_ = false;
        endDisplayCheck();
    }
}

} // namespace quorvale::ui
