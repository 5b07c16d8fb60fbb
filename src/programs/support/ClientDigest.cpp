// The digest through Qt Core, the one hashing library the project carries.
#include "programs/support/ClientDownload.h"

#include <QCryptographicHash>
#include <QFile>

namespace pellago {

std::string Sha256Hex(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return hash.result().toHex().toStdString();
}

}  // namespace pellago
