// under_wine.cpp: what the Windows game does differently when it runs under Wine.
#include "platform/windows/under_wine.h"

#include <QByteArray>
#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace quorvale::ui {

bool runsUnderWine() {
#ifdef Q_OS_WIN
    // Wine's own ntdll has this export; Windows' has not.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
#else
    return false;
#endif
}

QString wineWindowsPath(const char* unixPath) {
#ifdef Q_OS_WIN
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
#else
    Q_UNUSED(unixPath);
    return {};
#endif
}

void chooseTextEngineUnderWine() {
    if (runsUnderWine() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    }
}

} // namespace quorvale::ui
