// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright the Tasselio developers
// The words of each kind of refusal; sizes in the way of writing numbers of
// the language shown, the limits beside what the file has.
#include "io/PictureRefusalText.h"

#include "io/ReasonSentence.h"

#include "platform/raster/BmpReader.h"

#include <QCoreApplication>
#include <QLocale>

namespace tasselio {
namespace {

QString number(std::int64_t value) {
    return QLocale().toString(qlonglong(value));
}

// SI units count in thousands, with one decimal: 1500000 bytes read "1,5 MB" where the locale
// writes a decimal comma. The cast is there because QLocale takes a signed size.
QString bytes(std::uint64_t value) {
    return QLocale().formattedDataSize(qint64(value), 1, QLocale::DataSizeSIFormat);
}

// A detail of the .bmp reader, in brackets.
QString withDetail(const QString& text, const PictureRefusal& refusal) {
    // Without a detail the text stays bare, so no empty brackets appear.
    if (refusal.detail.empty()) return text;
    // The detail arrives as source text and is looked up only here, under the BmpReader context;
    // one without a translation there is shown as it came. Both arguments go into a single arg
    // call, so a percent sign and digit inside the text is not taken for a placeholder.
    return QString("%1 (%2)").arg(
        text, QCoreApplication::translate("tasselio::BmpReader", refusal.detail.c_str()));
}

QString kindNotRead(const PictureRefusal& refusal) {
    const QString kind = QString::fromStdString(refusal.kind);
    if (refusal.kind == "BMP")
        return withDetail(
            QCoreApplication::translate("tasselio::PictureRefusalText",
                                        "è un'immagine BMP di un tipo che il programma non legge"),
            refusal);
    // An unnamed kind has a sentence of its own, since the one below would leave a gap where %1
    // stands.
    if (kind.isEmpty())
        return QCoreApplication::translate("tasselio::PictureRefusalText",
                                           "è un'immagine di un tipo che il programma non legge");
    return QCoreApplication::translate("tasselio::PictureRefusalText",
                                       "è un'immagine %1, un tipo che il programma non legge")
        .arg(kind);
}

// Both limits are named whichever one was exceeded, as a picture can keep within the side limit
// and still have too many pixels in all.
QString tooManyPixels(const PictureRefusal& refusal) {
    return QCoreApplication::translate(
               "tasselio::PictureRefusalText",
               "l'immagine è troppo grande: %1 × %2 pixel, al massimo %3 pixel per "
               "lato e %4 in tutto")
        .arg(number(refusal.width), number(refusal.height), number(maxPictureSide),
             number(maxPicturePixels));
}

// The limit is read from the refusal, beside the kind it applies to, not from a constant as for
// pixels. The kind must be filled in, because the sentence ends with it.
QString fileTooBig(const PictureRefusal& refusal) {
    return QCoreApplication::translate(
               "tasselio::PictureRefusalText",
               "il file è troppo grande: %1, al massimo %2 per un'immagine %3")
        .arg(bytes(refusal.fileBytes), bytes(refusal.maxFileBytes),
             QString::fromStdString(refusal.kind));
}

} // namespace

// Each text is a fragment in lower case without a full stop, fit to follow other words;
// pictureRefusalSentence passes it through asSentence.
QString pictureRefusalText(const PictureRefusal& refusal) {
    switch (refusal.fault) {
    case PictureFault::CannotOpen:
        return QCoreApplication::translate("tasselio::PictureRefusalText",
                                           "il file non si può aprire");
    case PictureFault::NotAFile:
        return QCoreApplication::translate(
            "tasselio::PictureRefusalText",
            "non è un file ma una cartella, una pipe o un dispositivo");
    case PictureFault::NotAPicture:
        return QCoreApplication::translate("tasselio::PictureRefusalText",
                                           "il file non contiene un'immagine");
    case PictureFault::KindNotRead: return kindNotRead(refusal);
    case PictureFault::Damaged:
        return withDetail(QCoreApplication::translate("tasselio::PictureRefusalText",
                                                      "l'immagine è danneggiata o incompleta"),
                          refusal);
    case PictureFault::TooManyPixels: return tooManyPixels(refusal);
    case PictureFault::FileTooBig: return fileTooBig(refusal);
    }
    // Reached only by a fault value that no case above names; with no default label, compilers can
    // warn when a new enumerator is left out of the switch.
    return QCoreApplication::translate("tasselio::PictureRefusalText",
                                       "l'immagine non si può leggere");
}

QString pictureRefusalSentence(const PictureRefusal& refusal) {
    return asSentence(pictureRefusalText(refusal));
}

} // namespace tasselio
