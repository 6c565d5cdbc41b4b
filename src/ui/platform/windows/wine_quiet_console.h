// wine_quiet_console.h: under Wine, Qt's reports of what Wine does not implement kept off the
// console.
#pragma once

namespace quorvale::ui {

// Under Wine, before the application object exists: Qt's messages pass on as before, except
// its reports that Wine lacks the per-monitor DPI calls of Windows 10
// ("SetProcessDpiAwarenessContext(...) failed", "EnableNonClientDpiScaling() failed") and,
// under Wine 10, the monitor's device interface ("Unable to open monitor interface to ..."),
// which a game started from a console printed there at every start. Qt falls back on what Wine
// has, and the windows scale as before. On Windows nothing changes.
void quietWineReports();

} // namespace quorvale::ui
