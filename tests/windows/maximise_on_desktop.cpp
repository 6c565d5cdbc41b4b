// maximise_on_desktop.cpp GAME.exe REPORT: on Wine's own desktop, which manages windows by
// Windows' rules, starts the game, asks its main window to maximise as a player does (the
// maximise box's command, then a double-click on the title bar) and checks that the window
// keeps its size, its client area and its place, and does not become maximised. Writes what it
// found to REPORT (a program on Wine's desktop has no console to write to) and ends with 0 when
// every check passed. Closes the game at the end.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::FILE* report = nullptr;
int failures = 0;

void check(bool ok, const char* what, const RECT& before, const RECT& after) {
    std::fprintf(report, "%s: %s (before %ldx%ld at %ld,%ld, after %ldx%ld at %ld,%ld)\n",
                 ok ? "ok" : "FAIL", what, before.right - before.left, before.bottom - before.top,
                 before.left, before.top, after.right - after.left, after.bottom - after.top,
                 after.left, after.top);
    std::fflush(report);
    failures += ok ? 0 : 1;
}

bool sameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

HWND findMainWindow(DWORD seconds) {
    for (DWORD waited = 0; waited < seconds * 10; ++waited) {
        HWND window = FindWindowW(nullptr, L"QUORVALE");
        if (window != nullptr && IsWindowVisible(window)) {
            return window;
        }
        Sleep(100);
    }
    return nullptr;
}

// The maximise request, then time for the window to answer it (and Wine to place it).
void afterRequest(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    PostMessageW(window, message, wParam, lParam);
    Sleep(1500);
}

} // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    report = _wfopen(argv[2], L"w");
    if (report == nullptr) {
        return 2;
    }
    std::wstring command = L"\"" + std::wstring(argv[1]) + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION game{};
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &game)) {
        std::fprintf(report, "FAIL: the game did not start (%lu)\n", GetLastError());
        return 1;
    }
    HWND window = findMainWindow(60);
    if (window == nullptr) {
        std::fprintf(report, "FAIL: no window QUORVALE within 60 s\n");
        TerminateProcess(game.hProcess, 1);
        return 1;
    }
    Sleep(1000);
    RECT designed;
    GetWindowRect(window, &designed);
    RECT designedClient;
    GetClientRect(window, &designedClient);
    std::fprintf(report, "ok: window QUORVALE, %ldx%ld, client area %ldx%ld\n",
                 designed.right - designed.left, designed.bottom - designed.top,
                 designedClient.right, designedClient.bottom);

    struct Request {
        const char* what;
        UINT message;
        WPARAM wParam;
    };
    // What the maximise box sends, and what a double-click on the title bar does.
    const Request requests[] = {
        {"the maximise box's command leaves the window as it was", WM_SYSCOMMAND, SC_MAXIMIZE},
        {"a double-click on the title bar leaves the window as it was", WM_NCLBUTTONDBLCLK,
         HTCAPTION},
    };
    for (const Request& request : requests) {
        const POINT onTitle{(designed.left + designed.right) / 2, designed.top + 8};
        afterRequest(window, request.message, request.wParam, MAKELPARAM(onTitle.x, onTitle.y));
        if (!IsWindow(window)) {
            DWORD status = 0;
            GetExitCodeProcess(game.hProcess, &status);
            std::fprintf(report, "FAIL: %s: the window is gone (the game's status: %#lx)\n",
                         request.what, status);
            std::fclose(report);
            return 1;
        }
        RECT now;
        GetWindowRect(window, &now);
        RECT client;
        GetClientRect(window, &client);
        check(sameRect(now, designed) && sameRect(client, designedClient) && !IsZoomed(window),
              request.what, designed, now);
        if (IsZoomed(window)) {
            std::fprintf(report, "FAIL: the window reports itself maximised\n");
            ++failures;
            ShowWindow(window, SW_RESTORE);
            Sleep(500);
        }
    }

    PostMessageW(window, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(game.hProcess, 10000) != WAIT_OBJECT_0) {
        std::fprintf(report, "FAIL: the game did not end on WM_CLOSE\n");
        TerminateProcess(game.hProcess, 1);
        ++failures;
    }
    std::fprintf(report, "%s\n", failures == 0 ? "done: every check passed" : "done: failures");
    std::fclose(report);
    return failures == 0 ? 0 : 1;
}
