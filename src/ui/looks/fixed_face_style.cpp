// fixed_face_style.cpp: Qt's Fusion, for the controls on a fixed face.
#include "looks/fixed_face_style.h"

#include <QStyle>
#include <QStyleFactory>

#include "looks/style_for_run.h"

namespace quorvale::ui {

QStyle* fixedFaceStyle() {
    return styleForRun([] { return QStyleFactory::create(QStringLiteral("Fusion")); });
}

} // namespace quorvale::ui
