// The digest through Qt Core, the one hashing library the project carries.
#include "programs/support/ClientDownload.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <unistd.h>

namespace pellago {

std::string Sha256Hex(const std::filesystem::path& file) {
    QFile f(QString::fromStdString(file.string()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&f)) return {};
    return hash.result().toHex().toStdString();
}

std::string Sha256Hex(int fd) {
    if (::lseek(fd, 0, SEEK_SET) != 0) return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return {};
        if (n == 0) break;
        hash.addData(QByteArrayView(buffer, n));
    }
    return hash.result().toHex().toStdString();
}

}  // namespace pellago
