// tst_dialogs.cpp: the rules and about dialogs: frame, places, texts, fonts, modal runs and
// every way in and out.
#include <QAbstractButton>
#include <QApplication>
#include <QCloseEvent>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <functional>

#include "windows/about_dialog.h"
#include "windows/rules_dialog.h"

// Something a player or the window manager does to an open dialog.
using Route = std::function<void()>;
Q_DECLARE_METATYPE(Route)

namespace {

// What the design asks of a font: the face it names, its character height and its weight, e.g.
// "Tahoma 16 px bold". Where the designed face is not installed the game asks for the face that
// stands in for it, which is named here as the face it stands in for.
QString design(const QFont& font) {
    static const QHash<QString, QString> standsInFor = {
        {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")},
        {QStringLiteral("DejaVu Sans"), QStringLiteral("Tahoma")},
    };
    const QString family = font.families().value(0, font.family());
    return QStringLiteral("%1 %2 px%3")
        .arg(standsInFor.value(family, family))
        .arg(font.pixelSize())
        .arg(font.bold() ? QStringLiteral(" bold") : QString());
}

// What a modal run looked like from inside, and whether the action closed it.
struct ModalRun {
    QStringList lacking; // what the shown dialog lacked of a modal dialog in front
    bool closedByAction = false;
    int result = -1;

    bool shownModal() const { return lacking.isEmpty(); }
    QByteArray whatLacked() const { return "shown but not " + lacking.join(", ").toUtf8(); }
};

// Long enough for any machine; a dialog that closes does so at once on an idle one.
constexpr int kUnderWayCap = 30000;

// Whether a button of dialog is held down, as a mnemonic's click holds it before it clicks.
bool aButtonIsDown(const QDialog& dialog) {
    const auto buttons = dialog.findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(),
                       [](const QAbstractButton* button) { return button->isDown(); });
}

// Runs dialog with exec() and, once it is up, performs action. A dialog the action left open
// is then closed by the test itself, so a faulty route fails instead of hanging.
ModalRun runModal(QDialog& dialog, const Route& action) {
    ModalRun run;
    QTimer::singleShot(0, &dialog, [&] {
        if (!dialog.isVisible()) {
            run.lacking << QStringLiteral("visible");
        }
        if (!dialog.isModal()) {
            run.lacking << QStringLiteral("modal");
        }
        if (QApplication::activeModalWidget() != &dialog) {
            run.lacking << QStringLiteral("the active modal widget");
        }
        if (!QTest::qWaitForWindowActive(&dialog)) {
            run.lacking << QStringLiteral("the active window");
        }
        action();
        // What the action set off is waited for, however long a busy machine takes: posted
        // events arrive with the next turn of the event loop, and a mnemonic holds its button
        // down for a moment before it clicks it.
        QCoreApplication::processEvents();
        const bool settled = QTest::qWaitFor(
            [&dialog] { return !dialog.isVisible() || !aButtonIsDown(dialog); }, kUnderWayCap);
        run.closedByAction = settled && !dialog.isVisible();
        if (dialog.isVisible()) {
            dialog.done(QDialog::Accepted);
        }
    });
    run.result = dialog.exec();
    return run;
}

const QString blurb = QStringLiteral("Quorvale est le jeu de stratégie \n"
                                     "qu'il vous faut pour développer votre \n"
                                     "capacité mentale sans aucune peine.\n"
                                     "Jouez-en, et vous serai transformé sans \n"
                                     "nulle doute...");

// The component of dialog called name, as the forms' data name them; null if there is none.
template <class Widget> Widget* part(const QDialog& dialog, const char* name) {
    return dialog.findChild<Widget*>(QLatin1String(name));
}

QPushButton* closeButtonOf(const QDialog& rules) {
    return part<QPushButton>(rules, "BitBtn1");
}

} // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private slots:
    void frames_data();
    void frames();
    void labels_data();
    void labels();
    void closeButton();
    void modalAndShownAgain_data();
    void modalAndShownAgain();
    void keysThatKeepItOpen_data();
    void keysThatKeepItOpen();
    void closingRoutesHide_data();
    void closingRoutesHide();
    void resizeRefused_data();
    void resizeRefused();
    void memo();
    void memoTakesNoInput();
    void picture();
    void badPictureStillOpens_data();
    void badPictureStillOpens();

private:
    void addBothDialogs();

    // Built once and hidden, as the game's start-up does, and reused by every test.
    TForm2 form2;
    TForm3 form3;
};

void TestDialogs::addBothDialogs() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::newRow("rules") << static_cast<QDialog*>(&form2);
    QTest::newRow("about") << static_cast<QDialog*>(&form3);
}

void TestDialogs::frames_data() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("clientSize");
    QTest::addColumn<QColor>("background");
    QTest::newRow("rules") << static_cast<QDialog*>(&form2) << QStringLiteral("Comment Jouer ?")
                           << QSize(601, 252) << QColor(160, 160, 164);
    QTest::newRow("about") << static_cast<QDialog*>(&form3) << QStringLiteral("A propos..")
                           << QSize(414, 173) << form3.palette().color(QPalette::Button);
}

void TestDialogs::frames() {
    QFETCH(QDialog*, dialog);
    QFETCH(QString, caption);
    QFETCH(QSize, clientSize);
    QFETCH(QColor, background);

    QVERIFY2(!dialog->isVisible(), "built hidden");
    QCOMPARE(dialog->windowTitle(), caption);
    QCOMPARE(dialog->size(), clientSize);
    QCOMPARE(dialog->palette().color(QPalette::Window), background);
    QCOMPARE(design(dialog->font()), QStringLiteral("Tahoma 11 px"));

    const Qt::WindowFlags flags = dialog->windowFlags();
    QCOMPARE(dialog->windowType(), Qt::Dialog);
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(flags.testFlag(Qt::MSWindowsFixedSizeDialogHint));
}

void TestDialogs::labels_data() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<QString>("text"); // null: a credit or contact line of our own words
    QTest::addColumn<QString>("font"); // as design() tells it

    const struct {
        QPoint place;
        QString text;
    } rules[] = {
        {{17, 8},
         QStringLiteral("L'ordinateur dispose 5 trésors cachés dans les cellules de la  grille "
                        "carrée 10 x 10.")},
        {{150, 34}, QStringLiteral("Il ne peut y avoir qu'un seul trésor par cellule. ")},
        {{165, 59}, QStringLiteral("Le nombre max d'essais étant fixé à  15,")},
        {{40, 84},
         QStringLiteral("le joueur doit retrouver les 5 trésors en faisant le moindre essais "
                        "possibles. ")},
        {{56, 109},
         QStringLiteral(
             "Chaque fois que le joueur clique sur une cellule de la grille aux trésors, ")},
        {{40, 138},
         QStringLiteral("la cellule cliquée affiche \"TT\" si elle contient un trésor ou "
                        "affiche \"0\" sinon.")},
        {{107, 163}, QStringLiteral("L'ordinateur indique, dans la grille de droite les")},
        {{15, 188},
         QStringLiteral("coordonnées de la cellule cliquée ainsi que le nombre de trésors se "
                        "trouvant")},
        {{120, 213}, QStringLiteral("au nord, au sud, à l'ouest et à l'est de celle-ci.")},
    };
    int number = 0;
    for (const auto& [place, text] : rules) {
        const QString name = QStringLiteral("Label%1").arg(++number);
        QTest::addRow("rules %s", qPrintable(name))
            << static_cast<QDialog*>(&form2) << name << place << text
            << QStringLiteral("Tahoma 16 px");
    }

    const struct {
        const char* name;
        QPoint place;
        QString text;
        const char* font;
    } aboutLabels[] = {
        {"Label1", {41, 8}, QStringLiteral("Quorvale"), "Tahoma 16 px bold"},
        {"Label6", {81, 33}, QStringLiteral("Version 1.0"), "Tahoma 13 px"},
        {"Label2", {24, 52}, QString(), "Tahoma 11 px bold"},
        {"Label3", {258, 123}, QString(), "Tahoma 13 px"},
        {"Label4", {258, 138}, QString(), "Tahoma 13 px"},
        {"Label5", {258, 157}, QString(), "Tahoma 11 px bold"},
    };
    for (const auto& [name, place, text, font] : aboutLabels) {
        QTest::addRow("about %s", name)
            << static_cast<QDialog*>(&form3) << QString::fromLatin1(name) << place << text
            << QString::fromLatin1(font);
    }
}

void TestDialogs::labels() {
    QFETCH(QDialog*, dialog);
    QFETCH(QString, name);
    QFETCH(QPoint, place);
    QFETCH(QString, text);
    QFETCH(QString, font);

    auto* label = part<QLabel>(*dialog, qPrintable(name));
    QVERIFY2(label != nullptr, "no such label");
    if (text.isNull()) {
        QVERIFY2(!label->text().trimmed().isEmpty(), "a credit line without text");
    } else {
        QCOMPARE(label->text(), text);
    }
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->pos(), place);
    QCOMPARE(design(label->font()), font);
    // Sized to its text, all of it shown and inside the client area.
    QCOMPARE(label->size(), label->sizeHint());
    QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
    QVERIFY2(dialog->rect().contains(label->geometry()),
             qPrintable(QStringLiteral("the label spans %1..%2 across, the window %3")
                            .arg(label->x())
                            .arg(label->geometry().right())
                            .arg(dialog->width())));
}

void TestDialogs::closeButton() {
    QPushButton* button = closeButtonOf(form2);
    QVERIFY2(button != nullptr, "no BitBtn1");
    QCOMPARE(button->geometry(), QRect(524, 213, 75, 38));
    QCOMPARE(button->text(), QStringLiteral("&Close"));
    QVERIFY(!button->isDefault());
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->icon().isNull());
    const QIcon standard = button->style()->standardIcon(QStyle::SP_DialogCloseButton);
    QCOMPARE(button->icon().pixmap(16).toImage(), standard.pixmap(16).toImage());
}

void TestDialogs::modalAndShownAgain_data() {
    addBothDialogs();
}

void TestDialogs::modalAndShownAgain() {
    QFETCH(QDialog*, dialog);
    QPointer<QDialog> same = dialog;
    for (int time = 1; time <= 2; ++time) {
        const ModalRun run = runModal(*dialog, [dialog] { dialog->close(); });
        QVERIFY2(!same.isNull(), "closing destroyed the dialog");
        QVERIFY2(run.shownModal(), run.whatLacked() + " the time " + QByteArray::number(time));
        QVERIFY2(run.closedByAction, qPrintable(QStringLiteral("closing %1 failed").arg(time)));
        QVERIFY(!dialog->isVisible());
    }
}

void TestDialogs::keysThatKeepItOpen_data() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::addColumn<QWidget*>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    auto* rules = static_cast<QDialog*>(&form2);
    auto* about = static_cast<QDialog*>(&form3);
    auto* close = static_cast<QWidget*>(closeButtonOf(form2));
    const int none = Qt::NoModifier;
    QTest::newRow("rules, Escape at the window")
        << rules << static_cast<QWidget*>(rules) << int(Qt::Key_Escape) << none;
    QTest::newRow("rules, Escape at the focused Close button")
        << rules << close << int(Qt::Key_Escape) << none;
    QTest::newRow("about, Escape at the window")
        << about << static_cast<QWidget*>(about) << int(Qt::Key_Escape) << none;
    // A letter that is no access letter, or the access letter with Ctrl or Shift.
    QTest::newRow("rules, x") << rules << close << int(Qt::Key_X) << none;
    QTest::newRow("rules, Ctrl+C") << rules << close << int(Qt::Key_C) << int(Qt::ControlModifier);
    QTest::newRow("rules, Shift+C") << rules << close << int(Qt::Key_C) << int(Qt::ShiftModifier);
    QTest::newRow("about, c") << about << static_cast<QWidget*>(about) << int(Qt::Key_C) << none;
}

void TestDialogs::keysThatKeepItOpen() {
    QFETCH(QDialog*, dialog);
    QFETCH(QWidget*, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QSignalSpy clicks(closeButtonOf(form2), &QPushButton::clicked);
    const ModalRun run = runModal(*dialog, [target, key, modifiers] {
        target->setFocus();
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    });
    QVERIFY2(run.shownModal(), run.whatLacked());
    QVERIFY2(!run.closedByAction, "the key closed the dialog");
    QCOMPARE(run.result, int(QDialog::Accepted)); // closed by the test, not rejected by the key
    QCOMPARE(clicks.count(), 0);
}

void TestDialogs::closingRoutesHide_data() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::addColumn<Route>("route");
    for (QDialog* dialog : {static_cast<QDialog*>(&form2), static_cast<QDialog*>(&form3)}) {
        const char* name = dialog == &form2 ? "rules" : "about";
        QTest::addRow("%s, close box", name) << dialog << Route([dialog] { dialog->close(); });
        // The system menu's Close and Alt+F4 come from the window manager as a close event.
        QTest::addRow("%s, system close", name)
            << dialog << Route([dialog] { dialog->windowHandle()->close(); });
        QTest::addRow("%s, close event", name) << dialog << Route([dialog] {
            QCloseEvent close;
            QApplication::sendEvent(dialog, &close);
        });
    }
    QPushButton* button = closeButtonOf(form2);
    QTest::newRow("rules, Close clicked")
        << static_cast<QDialog*>(&form2)
        << Route([button] { QTest::mouseClick(button, Qt::LeftButton); });
    QTest::newRow("rules, Close by its Alt+C")
        << static_cast<QDialog*>(&form2)
        << Route([this] { QTest::keyClick(&form2, Qt::Key_C, Qt::AltModifier); });
    // Return and the keypad's Enter press the focused button, as Space does; and with no text
    // input in the dialog, the access letter alone presses its button, as with Alt.
    const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
        {"Space on it", {Qt::Key_Space, Qt::NoModifier}},
        {"Return on it", {Qt::Key_Return, Qt::NoModifier}},
        {"Enter on it", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"its letter c alone", {Qt::Key_C, Qt::NoModifier}},
    };
    for (const auto& [name, key] : keys) {
        QTest::addRow("rules, Close by %s", name)
            << static_cast<QDialog*>(&form2) << Route([button, key = key] {
                   button->setFocus();
                   QTest::keyClick(button, key.first, key.second);
               });
    }
}

void TestDialogs::closingRoutesHide() {
    QFETCH(QDialog*, dialog);
    QFETCH(Route, route);
    QPointer<QDialog> same = dialog;
    const ModalRun run = runModal(*dialog, route);
    QVERIFY2(run.shownModal(), run.whatLacked());
    QVERIFY2(run.closedByAction, "the dialog stayed open");
    QCOMPARE(run.result, int(QDialog::Rejected));
    QVERIFY2(!same.isNull(), "closing destroyed the dialog");
    QVERIFY(!dialog->isVisible());
}

void TestDialogs::resizeRefused_data() {
    QTest::addColumn<QDialog*>("dialog");
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<bool>("shown");
    for (QDialog* dialog : {static_cast<QDialog*>(&form2), static_cast<QDialog*>(&form3)}) {
        const char* name = dialog == &form2 ? "rules" : "about";
        for (bool shown : {false, true}) {
            const char* when = shown ? "shown" : "hidden";
            QTest::addRow("%s %s, larger", name, when) << dialog << QSize(800, 600) << shown;
            QTest::addRow("%s %s, smaller", name, when) << dialog << QSize(100, 50) << shown;
            QTest::addRow("%s %s, wider only", name, when)
                << dialog << QSize(dialog->width() + 1, dialog->height()) << shown;
        }
    }
}

void TestDialogs::resizeRefused() {
    QFETCH(QDialog*, dialog);
    QFETCH(QSize, asked);
    QFETCH(bool, shown);
    const QSize designed = dialog->size();
    if (shown) {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    dialog->resize(asked);
    dialog->setGeometry(QRect(dialog->pos(), asked));
    // The platform's answer to both, and whatever the dialog does on it.
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::sendPostedEvents();
    const QSize after = dialog->size();
    dialog->hide();
    QCOMPARE(after, designed);
    QCOMPARE(dialog->minimumSize(), designed);
    QCOMPARE(dialog->maximumSize(), designed);
}

void TestDialogs::memo() {
    QTextEdit* memo = part<QTextEdit>(form3, "Memo1");
    QVERIFY2(memo != nullptr, "no Memo1");
    QCOMPARE(memo->geometry(), QRect(0, 77, 252, 93));
    QCOMPARE(memo->toPlainText(), blurb);
    QVERIFY(memo->isReadOnly());
    QVERIFY(!memo->isEnabled());
    QCOMPARE(memo->focusPolicy(), Qt::NoFocus);
    QCOMPARE(design(memo->font()), QStringLiteral("Arial 13 px"));

    // Laid out as shown: each line of the blurb on one line of its own, centred.
    form3.show();
    const auto hideAgain = qScopeGuard([this] { form3.hide(); });
    QVERIFY(QTest::qWaitForWindowExposed(&form3));
    int line = 0;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next()) {
        ++line;
        const QTextLayout* layout = block.layout();
        QVERIFY2(layout->lineCount() == 1,
                 qPrintable(QStringLiteral("blurb line %1 wraps into %2 lines")
                                .arg(line)
                                .arg(layout->lineCount())));
        const QTextLine shown = layout->lineAt(0);
        const qreal width = shown.width();
        const QRectF text = shown.naturalTextRect();
        QVERIFY2(qAbs(text.center().x() - width / 2) <= 1.0,
                 qPrintable(QStringLiteral("blurb line %1 is centred at %2 of %3")
                                .arg(line)
                                .arg(text.center().x())
                                .arg(width)));
    }
    QCOMPARE(line, 5);
}

void TestDialogs::memoTakesNoInput() {
    QTextEdit* memo = part<QTextEdit>(form3, "Memo1");
    QVERIFY2(memo != nullptr, "no Memo1");
    const ModalRun run = runModal(form3, [this, memo] {
        memo->setFocus(Qt::MouseFocusReason);
        QTest::mouseClick(memo->viewport(), Qt::LeftButton);
        QTest::keyClicks(memo, QStringLiteral("abc"));
        QTest::keyClick(memo, Qt::Key_Delete);
        QTest::keyClick(&form3, Qt::Key_Tab);
    });
    QVERIFY2(run.shownModal(), run.whatLacked());
    QVERIFY2(!memo->hasFocus(), "the memo took the focus");
    QCOMPARE(memo->toPlainText(), blurb);
}

void TestDialogs::picture() {
    QLabel* image = part<QLabel>(form3, "Image2");
    QVERIFY2(image != nullptr, "no Image2");
    QCOMPARE(image->geometry(), QRect(258, 0, 154, 132));
    QCOMPARE(image->alignment(), Qt::AlignLeft | Qt::AlignTop);
    const QPixmap shown = image->pixmap();
    // 200 x 160 stretched into 154 x 132 keeping its proportions: the width decides.
    QCOMPARE(shown.size(), QSize(154, 123));
    const QImage pixels = shown.toImage();
    const QColor sky = pixels.pixelColor(15, 15);
    const QColor sand = pixels.pixelColor(15, 100);
    QVERIFY2(sky.blue() > 200 && sky.red() < 150, qPrintable(sky.name()));
    QVERIFY2(sand.red() > 200 && sand.blue() < 150, qPrintable(sand.name()));
}

void TestDialogs::badPictureStillOpens_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a JPEG") << QByteArray("GIF89a, not what the dialog expects");
    QTest::newRow("cut short") << TForm3::builtInPicture().left(1000);
}

void TestDialogs::badPictureStillOpens() {
    QFETCH(QByteArray, data);
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^quorvale: about picture: \\S.*$"));
    QTest::failOnWarning(QRegularExpression("about picture"));
    TForm3 about(nullptr, data);
    auto* image = part<QLabel>(about, "Image2");
    auto* memo = part<QTextEdit>(about, "Memo1");
    QVERIFY(image != nullptr && memo != nullptr);
    QVERIFY(image->pixmap().isNull());
    QCOMPARE(memo->toPlainText(), blurb);
    const ModalRun run = runModal(about, [&about] { about.close(); });
    QVERIFY2(run.shownModal(), run.whatLacked());
    QVERIFY(run.closedByAction);
}

QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
