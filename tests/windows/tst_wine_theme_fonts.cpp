// tst_wine_theme_fonts.cpp: under Wine, on Windows' own platform, the menus and message boxes
// are drawn in the face Wine's desktop names for them (through its font substitutes: "MS
// Shell Dlg" is Tahoma), the sans face of the menu bar, not a face Qt falls back on.
#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QtTest>

#include "looks/fonts.h"
#include "platform/platform_quirks.h"
#include "platform/windows/under_wine.h"

class TestWineThemeFonts : public QObject {
    Q_OBJECT

private slots:
    // As the game sets up (main() below): the platform's steps before and with the application
    // object, then its Tahoma as its main window is built.
    void initTestCase() {
        QVERIFY(quorvale::ui::runsUnderWine());
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("windows"));
        quorvale::ui::designFont(quorvale::ui::Face::Tahoma, 11);
    }

    // The desktop's fonts for each kind of widget, and those the widgets really get.
    void desktopFontsResolveToWinesDialogFace_data() {
        QTest::addColumn<QFont>("font");
        QTest::addRow("QMenu") << QApplication::font("QMenu");
        QTest::addRow("QMessageBox") << QApplication::font("QMessageBox");
        QTest::addRow("application") << QApplication::font();
        QMenu menu;
        QTest::addRow("a menu") << menu.font();
        QMessageBox box(QMessageBox::Warning, QStringLiteral("QUORVALE"), QStringLiteral("Perdu"));
        const auto labels = box.findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            QTest::addRow("message box label %s", qPrintable(label->objectName())) << label->font();
        }
    }
    void desktopFontsResolveToWinesDialogFace() {
        QFETCH(QFont, font);
        QCOMPARE(QFontInfo(font).family(), QStringLiteral("Tahoma"));
        // What Wine itself draws "MS Shell Dlg" with, by its registry (Qt keeps the names of
        // its substitutes in lower case).
        const QString wineFace = QFont::substitute(QStringLiteral("MS Shell Dlg"));
        QCOMPARE(wineFace, QStringLiteral("tahoma"));
        const QStringList asked = font.families();
        QVERIFY2(asked.contains(QStringLiteral("MS Shell Dlg")) ||
                     asked.contains(QStringLiteral("MS Shell Dlg 2")) ||
                     asked.contains(wineFace, Qt::CaseInsensitive),
                 qPrintable(asked.join(QLatin1Char(','))));
    }

    // The application's font asks first for a family with faces of its own: for one without
    // ("MS Shell Dlg" under Wine), Qt looks through every face Wine has for fallbacks before
    // it tries the substitute, which the game's start-up paid for.
    void applicationFontsFirstFamilyHasFaces() {
        const QString first = QApplication::font().families().value(0);
        QVERIFY2(!QFontDatabase::styles(first).isEmpty(), qPrintable(first));
    }
};

int main(int argc, char** argv) {
    quorvale::ui::platformBeforeApplication();
    QApplication app(argc, argv);
    quorvale::ui::platformWithApplication(&app);
    TestWineThemeFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_wine_theme_fonts.moc"
