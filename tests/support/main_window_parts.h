// main_window_parts.h: the main window's widgets and menu items for the tests, found by the
// object names its layout gives them, so that no test reaches into the window's private form
// class.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QWidget>
#include <QtGlobal>

#include "grid/string_grid.h"

namespace quorvale::testing {

class MainWindowParts {
    const QWidget* window_;

    template <typename Part> Part* find(const char* name) const {
        Part* part = window_->findChild<Part*>(QString::fromLatin1(name));
        if (part == nullptr) {
            qFatal("the main window has no %s named %s", Part::staticMetaObject.className(), name);
        }
        return part;
    }

public:
    explicit MainWindowParts(const QWidget* window) : window_(window) {}

    // As the window's layout names them.
    QWidget* ClientArea = find<QWidget>("ClientArea");
    QFrame* Panel1 = find<QFrame>("Panel1");
    QFrame* Panel2 = find<QFrame>("Panel2");
    StringGrid* StringGrid1 = find<StringGrid>("StringGrid1");
    StringGrid* StringGrid2 = find<StringGrid>("StringGrid2");
    QPushButton* Button1 = find<QPushButton>("Button1");
    QPushButton* Button2 = find<QPushButton>("Button2");
    QPushButton* Button3 = find<QPushButton>("Button3");
    QLabel* Label1 = find<QLabel>("Label1");
    QLabel* Label2 = find<QLabel>("Label2");
    QLabel* Label3 = find<QLabel>("Label3");
    QLabel* Label4 = find<QLabel>("Label4");
    QMenuBar* MainMenu1 = find<QMenuBar>("MainMenu1");
    QMenu* Jeux1 = find<QMenu>("Jeux1");
    QMenu* Color1 = find<QMenu>("Color1");
    QMenu* Aide1 = find<QMenu>("Aide1");
    QAction* Initialize1 = find<QAction>("Initialize1");
    QAction* Abort1 = find<QAction>("Abort1");
    QAction* Exit1 = find<QAction>("Exit1");
    QAction* Color11 = find<QAction>("Color11");
    QAction* Color21 = find<QAction>("Color21");
    QAction* Color31 = find<QAction>("Color31");
    QAction* Color41 = find<QAction>("Color41");
    QAction* CommentJouer1 = find<QAction>("CommentJouer1");
    QAction* About1 = find<QAction>("About1");

    // The client area's colour: the colour scheme in force.
    QColor background() const { return ClientArea->palette().color(QPalette::Window); }
};

} // namespace quorvale::testing
