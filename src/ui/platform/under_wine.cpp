// under_wine.cpp: what the Windows game does differently when it runs under Wine.
#include "under_wine.h"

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

void chooseTextEngineUnderWine() {
    if (runsUnderWine() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("windows:fontengine=freetype"));
    }
}

} // namespace quorvale::ui
