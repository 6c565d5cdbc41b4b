// bare_window.cpp: the floor the game's start-up is measured against: a plain Qt Widgets main
// window of the game's size and kind (a menu bar with three menus, two painted grids, four
// labels, three buttons), with none of the game's own set-up.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QWidget>

namespace {

// A grid of cells with header texts and a mark in every third cell.
class PaintedGrid final : public QWidget {
public:
    PaintedGrid(int cols, int rows, QSize cell, QWidget* parent)
        : QWidget(parent), cols_(cols), rows_(rows), cell_(cell) {
        // The extra pixel holds the last grid line: drawRect's outline reaches one pixel past the
        // cell's width and height, so 11 columns of 30 need 331 pixels.
        setFixedSize(cols * cell.width() + 1, rows * cell.height() + 1);
        QFont f = font();
        // Pixels, not points, keep the text the same size whatever the screen's DPI.
        f.setPixelSize(12);
        setFont(f);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        for (int r = 0; r < rows_; ++r) {
            for (int c = 0; c < cols_; ++c) {
                const QRect cell(QPoint(c * cell_.width(), r * cell_.height()), cell_);
                if (r == 0 || c == 0) {
                    // Filled before the outline is drawn, or it would cover the cell's top and
                    // left lines.
                    p.fillRect(cell, QColor(0xe0, 0xe0, 0xe0));
                }
                // Set again for every cell, as the text of an earlier one leaves the pen black.
                p.setPen(Qt::gray);
                p.drawRect(cell);
                QString text;
                if (r == 0 && c > 0) {
                    text = QString::number(c);
                } else if (c == 0 && r > 0) {
                    // Row 1 gives A; in the 16-row grid the last row, 15, gives O.
                    text = QChar(u'A' + r - 1);
                } else if ((r + c) % 3 == 0) {
                    // The marks shift one column left with each row down: in the 11-column grid
                    // row 1 has them in columns 2, 5 and 8, row 2 in 1, 4, 7 and 10.
                    text = QStringLiteral("XX");
                }
                if (!text.isEmpty()) {
                    p.setPen(Qt::black);
                    p.drawText(cell, Qt::AlignCenter, text);
                }
            }
        }
    }

private:
    int cols_;
    int rows_;
    QSize cell_;
};

// Works on its own copy of the font, so a widget changes only when the result goes back through
// setFont.
QFont pixelFont(QFont font, int pixelSize, bool bold = false) {
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // Declared after the application so that it is destroyed first: widgets must not outlive the
    // QApplication.
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("bare window"));
    QMenuBar* bar = window.menuBar();
    QMenu* game = bar->addMenu(QStringLiteral("&Game"));
    game->addAction(QStringLiteral("&New"));
    game->addAction(QStringLiteral("&Quit"), &app, &QApplication::quit);
    bar->addMenu(QStringLiteral("&Options"))->addAction(QStringLiteral("&Settings"));
    bar->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));

    // Everything below is a child of this widget, which the window owns, so no delete is needed.
    auto* central = new QWidget(&window);
    central->setFixedSize(649, 534);
    (new PaintedGrid(11, 11, QSize(30, 30), central))->move(10, 10);
    (new PaintedGrid(7, 16, QSize(40, 20), central))->move(350, 10);
    const char* const labels[] = {"Counter: 15", "Score: 0", "Status", "Ready"};
    for (int i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromLatin1(labels[i]), central);
        // Sizes run from 13 to 16 pixels and only the first label is bold, so four different fonts
        // are loaded.
        label->setFont(pixelFont(label->font(), 13 + i, i == 0));
        label->setGeometry(10, 350 + i * 24, 320, 22);
    }
    const char* const buttons[] = {"New", "Hint", "Close"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i]), central);
        button->setFont(pixelFont(button->font(), 14));
        // The buttons start at 350, 445 and 540; the last ends at 630, level with the right-hand
        // grid above.
        button->setGeometry(350 + i * 95, 480, 90, 30);
    }
    window.setCentralWidget(central);
    window.show();
    return app.exec();
}
