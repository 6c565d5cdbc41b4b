// under_wine.cpp: whether the Windows game runs under Wine, and the Windows names Wine gives
// this machine's files. Wine's faults that the game works around (8.0 on Debian 12, 10.0 on
// Debian 13) are in windows_quirks.cpp, fixed_frame.cpp and wine_tahoma.cpp.
#include "platform/windows/under_wine.h"

#include <windows.h>

namespace quorvale::ui {

bool runsUnderWine() {
    // Wine's own ntdll has this export; Windows' has not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

QString wineWindowsPath(const char* unixPath) {
    if (!runsUnderWine()) {
        return {};
    }
    // Wine's kernel32 maps a path of its machine to one on the drive that reaches it; the
    // function is Wine's own, so it is looked up at run time.
    using ToWindowsPath = wchar_t*(CDECL*)(const char*);
    const auto toWindowsPath = reinterpret_cast<ToWindowsPath>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_dos_file_name")));
    wchar_t* const windowsPath = toWindowsPath != nullptr ? toWindowsPath(unixPath) : nullptr;
    if (windowsPath == nullptr) {
        return {};
    }
    const QString path = QString::fromWCharArray(windowsPath);
    HeapFree(GetProcessHeap(), 0, windowsPath);
    return path;
}

} // namespace quorvale::ui
