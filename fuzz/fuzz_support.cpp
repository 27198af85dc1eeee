#include "fuzz_support.h"

#include "platform/pictures/decode_failure.h"
#include "platform/pictures/metafile_answer.h"

#include <QGuiApplication>
#include <cstdlib>

// Text in metafiles needs fonts, and fonts need an application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    // Broken files make Qt's readers warn on every input; the fuzzer's own
    // output is what matters.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

int fuzzDecoder(DecodeForFuzzing decode, const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QSize shown : {QSize(), QSize(64, 48)}) {
        try {
            decode(bytes, shown, {});
        } catch (const platform::pictures::DecodeFailure&) {
        }
    }
    return 0;
}

int fuzzMetafileHelper(platform::pictures::MetafileKind kind, const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    for (const QSize shown : {QSize(), QSize(64, 48)})
        platform::pictures::answerMetafile(kind, bytes, shown);
    return 0;
}
