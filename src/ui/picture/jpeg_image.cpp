// jpeg_image.cpp: libjpeg decoding with an error manager that hands control back to us.
#include "picture/jpeg_image.h"

#include <csetjmp>
#include <cstdio> // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace quorvale::ui {

namespace {

// libjpeg's own manager prints and exits the process on an error; ours jumps back into
// runDecoder instead. libjpeg hands us only the jpeg_error_mgr pointer, so it comes first.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf backToDecoder;
    int warnings = 0;
    char reason[JMSG_LENGTH_MAX] = {};
};

ErrorManager& managerOf(j_common_ptr cinfo) {
    return *reinterpret_cast<ErrorManager*>(cinfo->err);
}

// libjpeg is a C library: the callbacks it calls have C linkage.
extern "C" {

[[noreturn]] static void jumpBackOnError(j_common_ptr cinfo) {
    ErrorManager& manager = managerOf(cinfo);
    manager.pub.format_message(cinfo, manager.reason);
    std::longjmp(manager.backToDecoder, 1);
}

// Level -1 is a warning about damaged data (a stream cut short is only a warning, and the
// missing rows come out grey); the higher levels are trace messages, which we ignore.
static void countWarning(j_common_ptr cinfo, int msgLevel) {
    ErrorManager& manager = managerOf(cinfo);
    if (msgLevel < 0 && manager.warnings++ == 0) {
        manager.pub.format_message(cinfo, manager.reason);
    }
}

static void keepQuiet(j_common_ptr) {}

} // extern "C"

// Fills image from data; false with manager.reason set when libjpeg failed or warned.
// The caller owns cinfo, manager and image, so none of them is a local object left in an
// undefined state by the long jump, and no object with a destructor lives in this frame.
bool runDecoder(const QByteArray& data, jpeg_decompress_struct& cinfo, ErrorManager& manager,
                QImage& image) {
    cinfo.err = jpeg_std_error(&manager.pub);
    manager.pub.error_exit = jumpBackOnError;
    manager.pub.emit_message = countWarning;
    manager.pub.output_message = keepQuiet;
    if (setjmp(manager.backToDecoder) != 0) {
        return false;
    }

    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&cinfo, TRUE);
    if (manager.warnings > 0) {
        return false;
    }
    if (cinfo.jpeg_color_space == JCS_CMYK || cinfo.jpeg_color_space == JCS_YCCK) {
        std::snprintf(manager.reason, sizeof manager.reason, "CMYK pictures are not supported");
        return false;
    }
    if (cinfo.num_components != 1 && cinfo.num_components != 3) {
        std::snprintf(manager.reason, sizeof manager.reason,
                      "%d colour components are not supported (1 or 3 are)", cinfo.num_components);
        return false;
    }
    cinfo.out_color_space = JCS_RGB; // grey is widened to RGB by the library
    jpeg_start_decompress(&cinfo);

    image = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                   QImage::Format_RGB888);
    if (image.isNull()) {
        std::snprintf(manager.reason, sizeof manager.reason, "no memory for a %ux%u picture",
                      cinfo.output_width, cinfo.output_height);
        return false;
    }
    // Each decoded row goes straight into the image's own row, which is padded to 4 bytes.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
        if (manager.warnings > 0) {
            return false; // the rest would only be grey filler
        }
    }
    jpeg_finish_decompress(&cinfo);
    return manager.warnings == 0;
}

} // namespace

QImage decodeJpeg(const QByteArray& data, QString* error) {
    jpeg_decompress_struct cinfo{}; // zeroed, so destroying it is safe however far we got
    ErrorManager manager;
    QImage image;
    const bool decoded = runDecoder(data, cinfo, manager, image);
    jpeg_destroy_decompress(&cinfo);
    if (!decoded) {
        if (error != nullptr) {
            *error = QString::fromLatin1(manager.reason);
        }
        return {};
    }
    return image;
}

} // namespace quorvale::ui
