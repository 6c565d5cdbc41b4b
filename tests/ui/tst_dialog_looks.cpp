// tst_dialog_looks.cpp: a dialog that puts on its looks at its first show, as the game's do,
// shows exactly what one dressed at once shows.
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <functional>
#include <memory>

#include "windows/about_dialog.h"
#include "windows/fixed_dialog.h"
#include "windows/rules_dialog.h"

using quorvale::ui::FixedDialog;
using quorvale::ui::LooksTime;

using DialogMaker = std::function<std::unique_ptr<QDialog>()>;
// Lets a test table hold makers: addColumn and QFETCH below pass column values through Qt's
// meta-type system.
Q_DECLARE_METATYPE(DialogMaker)

namespace {

// The looks time is a static setting, so it must be in place before make() builds the dialog. The
// guard puts AtOnce back on the way out, even if make() throws, so one FirstShow dialog doesn't
// change how the next is built.
std::unique_ptr<QDialog> makeDialog(const DialogMaker& make, LooksTime when) {
    FixedDialog::setLooksTime(when);
    const auto backToDefault = qScopeGuard([] { FixedDialog::setLooksTime(LooksTime::AtOnce); });
    return make();
}

// Everything of one component that the player can see, as text, so a difference reads as one.
QStringList looksOf(const QWidget& widget) {
    // The order of entries matters: the test compares two of these lists index by index, so new
    // entries must be added in the same order for both dialogs.
    QStringList looks{
        QStringLiteral("geometry %1,%2 %3x%4")
            .arg(widget.x())
            .arg(widget.y())
            .arg(widget.width())
            .arg(widget.height()),
        QStringLiteral("font ") + widget.font().toString(),
        QStringLiteral("window colour ") + widget.palette().color(QPalette::Window).name(),
    };
    // Pictures and icons are reduced to a hash of their pixel bytes, which keeps a failure message
    // short while a changed pixel still shows. A label without a picture gives a null image, hence
    // 0x0 and a hash over no bytes.
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const QImage picture = label->pixmap().toImage();
        looks << QStringLiteral("text ") + label->text()
              << QStringLiteral("picture %1x%2 #%3")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(qHashBits(picture.constBits(), size_t(picture.sizeInBytes())));
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        const QImage icon = button->icon().pixmap(16).toImage();
        looks << QStringLiteral("icon #%1")
                     .arg(qHashBits(icon.constBits(), size_t(icon.sizeInBytes())));
    }
    if (const auto* memo = qobject_cast<const QTextEdit*>(&widget)) {
        looks << QStringLiteral("memo text ") + memo->toPlainText();
    }
    return looks;
}

// The looks of the dialog itself and of each named component, keyed by name.
QMap<QString, QStringList> looksOfDialog(const QDialog& dialog) {
    QMap<QString, QStringList> all{{QStringLiteral("(window)"), looksOf(dialog)}};
    // The search goes through all levels of children. Names starting with qt_ belong to Qt's own
    // inner widgets, such as a scroll area's viewport. If two parts shared a name, the later one
    // would replace the earlier in the map.
    for (const QWidget* part : dialog.findChildren<QWidget*>()) {
        if (!part->objectName().isEmpty() && !part->objectName().startsWith(QLatin1String("qt_"))) {
            all.insert(part->objectName(), looksOf(*part));
        }
    }
    return all;
}

// How a dialog reaches the screen: shown by the program or run modally from a menu.
enum class Opening { Show, Exec };

// Opens dialog the given way, reads its looks while it is up, and closes it.
QMap<QString, QStringList> looksWhileOpen(QDialog& dialog, Opening opening) {
    // Stays empty if the window is never exposed, which the caller takes as a dialog that did not
    // open.
    QMap<QString, QStringList> looks;
    if (opening == Opening::Show) {
        dialog.show();
        if (QTest::qWaitForWindowExposed(&dialog)) {
            looks = looksOfDialog(dialog);
        }
        dialog.hide();
    } else {
        // Must be queued before exec(), which blocks until the dialog is done. The timer fires
        // inside exec()'s own event loop, reads the looks there and ends the loop with done(), so
        // the captured references are still alive.
        QTimer::singleShot(0, &dialog, [&] {
            looks = looksOfDialog(dialog);
            dialog.done(QDialog::Accepted);
        });
        dialog.exec();
    }
    return looks;
}

} // namespace

class TestDialogLooks : public QObject {
    Q_OBJECT

private slots:
    void sameAsDressedAtOnce_data();
    void sameAsDressedAtOnce();
};

void TestDialogLooks::sameAsDressedAtOnce_data() {
    QTest::addColumn<DialogMaker>("make");
    QTest::addColumn<Opening>("opening");
    // A maker rather than a dialog goes in the table, because each row needs two fresh dialogs
    // built under different looks times.
    const DialogMaker rules = [] { return std::make_unique<TForm2>(); };
    const DialogMaker about = [] { return std::make_unique<TForm3>(); };
    QTest::newRow("rules, shown") << rules << Opening::Show;
    QTest::newRow("rules, run modally") << rules << Opening::Exec;
    QTest::newRow("about, shown") << about << Opening::Show;
    QTest::newRow("about, run modally") << about << Opening::Exec;
}

void TestDialogLooks::sameAsDressedAtOnce() {
    QFETCH(DialogMaker, make);
    QFETCH(Opening, opening);
    const std::unique_ptr<QDialog> dressed = makeDialog(make, LooksTime::AtOnce);
    const std::unique_ptr<QDialog> late = makeDialog(make, LooksTime::FirstShow);
    const QMap<QString, QStringList> expected = looksWhileOpen(*dressed, opening);
    // The window's own entry is always there, so more than 2 means at least two named components.
    // Otherwise the comparison could pass having looked at almost nothing.
    QVERIFY2(expected.size() > 2, "the dialog has no named components");

    // The second round reopens the same late dialog, to catch looks that are lost or applied again
    // after the first show.
    for (int time = 1; time <= 2; ++time) {
        const QMap<QString, QStringList> shown = looksWhileOpen(*late, opening);
        QVERIFY2(!shown.isEmpty(), qPrintable(QStringLiteral("not open the time %1").arg(time)));
        for (auto part = expected.cbegin(); part != expected.cend(); ++part) {
            const QStringList seen = shown.value(part.key());
            for (qsizetype i = 0; i < part.value().size(); ++i) {
                const QString want = part.value().at(i);
                // A component absent from the late dialog gives an empty list, so its entry 0
                // already reads "(missing)" and fails with a clear message instead of reading out
                // of range.
                const QString got = i < seen.size() ? seen.at(i) : QStringLiteral("(missing)");
                QVERIFY2(got == want, qPrintable(QStringLiteral("%1, the time %2: %3 instead of %4")
                                                     .arg(part.key())
                                                     .arg(time)
                                                     .arg(got, want)));
            }
        }
    }
}

QTEST_MAIN(TestDialogLooks)
#include "tst_dialog_looks.moc"
