// jpeg_image.h: decodes baseline JPEG data with libjpeg into a QImage.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace quorvale::ui {

// Decodes grey or colour JPEG data into an RGB888 image. Any data libjpeg cannot decode
// cleanly (empty, not JPEG, damaged, cut short, CMYK, ...) gives a null image, and the
// reason in *error when error is not null. Never ends the process and prints nothing.
QImage decodeJpeg(const QByteArray& data, QString* error = nullptr);

} // namespace quorvale::ui
