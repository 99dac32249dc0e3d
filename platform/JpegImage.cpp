#include "platform/JpegImage.h"

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace orv::platform {

namespace {

// A progressive file may carry any number of scans, each a pass over the
// whole picture; a hostile one keeps the decoder busy for minutes.
constexpr int kMaxScans = 256;

struct ErrorManager {
    jpeg_error_mgr pub;  // first, so libjpeg's pointer is ours too
    std::jmp_buf jump;
};

// libjpeg's own handler prints and calls exit(); ours goes back to the
// caller, which gives up on the picture.
[[noreturn]] void ErrorExit(j_common_ptr info)
{
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void EmitMessage(j_common_ptr info, int level)
{
    if (level < 0)
        ErrorExit(info);
}

void OutputMessage(j_common_ptr) {}

void CountScans(j_common_ptr info)
{
    const auto* decoder = reinterpret_cast<j_decompress_ptr>(info);
    if (decoder->input_scan_number > kMaxScans)
        ErrorExit(info);
}

// Holds nothing with a destructor between setjmp and longjmp: the picture
// is written through out, which lives in the caller's frame.
bool Decode(const unsigned char* data, unsigned long size, int maxSide, QImage* out)
{
    jpeg_decompress_struct decoder{};
    ErrorManager errors{};
    jpeg_progress_mgr progress{};
    decoder.err = jpeg_std_error(&errors.pub);
    errors.pub.error_exit = ErrorExit;
    errors.pub.emit_message = EmitMessage;
    errors.pub.output_message = OutputMessage;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    jpeg_create_decompress(&decoder);
    progress.progress_monitor = CountScans;
    decoder.progress = &progress;
    jpeg_mem_src(&decoder, data, size);
    if (jpeg_read_header(&decoder, TRUE) != JPEG_HEADER_OK || decoder.image_width == 0 ||
        decoder.image_height == 0 || decoder.image_width > static_cast<unsigned>(maxSide) ||
        decoder.image_height > static_cast<unsigned>(maxSide)) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    decoder.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decoder);
    if (decoder.output_components != 3) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    *out = QImage(static_cast<int>(decoder.output_width), static_cast<int>(decoder.output_height),
                  QImage::Format_RGB888);
    if (out->isNull()) {
        jpeg_destroy_decompress(&decoder);
        return false;
    }
    while (decoder.output_scanline < decoder.output_height) {
        JSAMPROW row = out->scanLine(static_cast<int>(decoder.output_scanline));
        jpeg_read_scanlines(&decoder, &row, 1);
    }
    jpeg_finish_decompress(&decoder);
    jpeg_destroy_decompress(&decoder);
    return true;
}

}  // namespace

QImage DecodeJpeg(QByteArrayView bytes, int maxSide)
{
    if (bytes.isEmpty())
        return {};
    QImage image;
    if (!Decode(reinterpret_cast<const unsigned char*>(bytes.data()),
                static_cast<unsigned long>(bytes.size()), maxSide, &image))
        return {};
    return image.convertToFormat(QImage::Format_RGB32);
}

}  // namespace orv::platform
