#pragma once

#include <QByteArray>
#include <QString>

// Where the platform's Qt has no GBK converter (a build without ICU), the texts the program
// writes itself still need their bytes: ASCII passes through, and the two letters of the strain
// unit "με" have their GBK codes. Any other character encodes as "?" and decodes as U+FFFD.
QByteArray GbkFallbackEncode(const QString& text);
QString GbkFallbackDecode(const QByteArray& bytes);
