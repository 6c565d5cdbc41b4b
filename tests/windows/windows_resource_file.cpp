// windows_resource_file.cpp: walks the RESOURCEHEADER sequence of a .res file and the version tree.
#include "windows_resource_file.h"

#include <QtEndian>

namespace quorvale::winres {

namespace {

// Compiled resources are decoded in steps: readResourceFile splits the file into resources,
// readVersionNode turns one resource's data into a tree, and readFixedFileInfo decodes the root's
// binary value. Reads go through word and dword, which check the array's bounds, while the parsers
// also keep to the limit of the enclosing header or node. Each helper hands back the offset where
// it stopped, and the next read starts there. Padding is counted from the start of the array
// passed in: offsets 5 to 8 all round to 8. Bad input gives nullopt or an error text, not an
// exception.
constexpr qsizetype alignedTo4(qsizetype at) {
    return (at + 3) & ~qsizetype(3);
}

// A NUL-terminated UTF-16 text starting at `at`; `end` receives the offset after the NUL.
std::optional<QString> utf16Text(const QByteArray& bytes, qsizetype at, qsizetype limit,
                                 qsizetype* end) {
    QString text;
    // limit must not exceed the size of bytes, since the unit is dereferenced unchecked. Without a
    // NUL before limit the result is nullopt and end is left alone.
    for (qsizetype i = at; i + 2 <= limit; i += 2) {
        const quint16 unit = *word(bytes, i);
        if (unit == 0) {
            *end = i + 2;
            return text;
        }
        text.append(QChar(unit));
    }
    return std::nullopt;
}

// A type or name field: 0xFFFF followed by a number, or a text.
std::optional<ResourceId> resourceId(const QByteArray& bytes, qsizetype at, qsizetype limit,
                                     qsizetype* end) {
    const auto first = word(bytes, at);
    // word() checks only the array's end; the second test keeps the field inside its header.
    if (!first || at + 2 > limit)
        return std::nullopt;
    // The bytes FF FF 10 00 give the number 16 and end four bytes on. Otherwise this first unit
    // already belongs to the text, which is read again from at.
    if (*first == 0xFFFF) {
        const auto number = word(bytes, at + 2);
        if (!number || at + 4 > limit)
            return std::nullopt;
        *end = at + 4;
        return ResourceId{*number, {}};
    }
    const auto text = utf16Text(bytes, at, limit, end);
    if (!text)
        return std::nullopt;
    return ResourceId{0, *text};
}

// Reads one node and, by recursion, its children. The node's own end becomes the children's limit,
// so none can reach past its parent. On failure error describes the node that broke, and the whole
// tree is given up.
std::optional<VersionNode> versionNodeAt(const QByteArray& bytes, qsizetype at, qsizetype limit,
                                         qsizetype* end, QString* error) {
    const auto length = word(bytes, at);
    const auto valueLength = word(bytes, at + 2);
    const auto type = word(bytes, at + 4);
    // Six bytes are the three words just read. This minimum also makes each child move the loop
    // below forward, so it ends.
    if (!length || !valueLength || !type || *length < 6 || at + *length > limit) {
        *error = QStringLiteral("version node at %1 runs past its parent").arg(at);
        return std::nullopt;
    }
    const qsizetype nodeEnd = at + *length;
    VersionNode node;
    node.isText = *type == 1;
    qsizetype afterKey = 0;
    const auto key = utf16Text(bytes, at + 6, nodeEnd, &afterKey);
    if (!key) {
        *error = QStringLiteral("version node at %1 has an unterminated key").arg(at);
        return std::nullopt;
    }
    node.key = *key;

    // A text value's length counts UTF-16 units, a binary value's counts bytes.
    const qsizetype valueAt = alignedTo4(afterKey);
    // A text value of length 4, such as "1.0" with its NUL, takes 8 bytes.
    const qsizetype valueBytes = node.isText ? qsizetype(*valueLength) * 2 : *valueLength;
    if (valueAt + valueBytes > nodeEnd) {
        *error = QStringLiteral("value of \"%1\" runs past its node").arg(node.key);
        return std::nullopt;
    }
    if (node.isText && valueBytes > 0) {
        qsizetype afterText = 0;
        // The limit is the value's end, so an unterminated text cannot run on into the children.
        const auto text = utf16Text(bytes, valueAt, valueAt + valueBytes, &afterText);
        // Some writers leave out the final NUL: then the text fills the whole value.
        node.text =
            text
                ? *text
                : QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + valueAt),
                                     valueBytes / 2);
    } else if (!node.isText) {
        node.binary = bytes.mid(valueAt, valueBytes);
    }

    for (qsizetype childAt = alignedTo4(valueAt + valueBytes); childAt < nodeEnd;) {
        qsizetype childEnd = 0;
        auto child = versionNodeAt(bytes, childAt, nodeEnd, &childEnd, error);
        if (!child)
            return std::nullopt;
        node.children.append(std::move(*child));
        // A node's length leaves out the padding after it: a child ending at 94 is followed by one
        // at 96. Rounding past nodeEnd simply ends the loop.
        childAt = alignedTo4(childEnd);
    }
    *end = nodeEnd;
    return node;
}

} // namespace

std::optional<quint16> word(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 2 > bytes.size())
        return std::nullopt;
    // Reads little-endian on any host, and the address need not be aligned.
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

std::optional<quint32> dword(const QByteArray& bytes, qsizetype at) {
    if (at < 0 || at + 4 > bytes.size())
        return std::nullopt;
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// Returns copies of all matches in file order, so a caller can tell a repeated resource from a
// single one.
QList<Resource> ResourceFile::find(const ResourceId& type, const ResourceId& name) const {
    QList<Resource> found;
    for (const Resource& resource : resources) {
        if (resource.type == type && resource.name == name)
            found.append(resource);
    }
    return found;
}

ResourceFile readResourceFile(const QByteArray& bytes) {
    ResourceFile file;
    bool first = true;
    for (qsizetype at = 0; at < bytes.size();) {
        // RESOURCEHEADER: DataSize, HeaderSize, TYPE, NAME, (align), DataVersion, MemoryFlags,
        // LanguageId, Version, Characteristics; then the data, padded to four bytes.
        const auto dataSize = dword(bytes, at);
        const auto headerSize = dword(bytes, at + 4);
        // 32 is the smallest header: 8 bytes of sizes, 4 each for a numeric type and name, and 16
        // for the fixed tail.
        if (!dataSize || !headerSize || *headerSize < 32 ||
            at + qsizetype(*headerSize) + qsizetype(*dataSize) > bytes.size()) {
            file.error = QStringLiteral("resource header at %1 runs past the end").arg(at);
            return file;
        }
        const qsizetype headerEnd = at + *headerSize;
        qsizetype afterType = 0;
        qsizetype afterName = 0;
        const auto type = resourceId(bytes, at + 8, headerEnd, &afterType);
        const auto name = type ? resourceId(bytes, afterType, headerEnd, &afterName) : std::nullopt;
        // In a header at offset 0 with a numeric type, the name MAINICON runs from 12 to 30, so
        // the tail starts at 32.
        const qsizetype tail = alignedTo4(afterName);
        // A failed type leaves name empty too, so one test covers both. The 16 bytes also
        // guarantee the language word at tail + 6.
        if (!name || tail + 16 > headerEnd) {
            file.error = QStringLiteral("resource header at %1 is malformed").arg(at);
            return file;
        }
        Resource resource{*type, *name, *word(bytes, tail + 6), bytes.mid(headerEnd, *dataSize)};
        // A 32-bit .res file opens with an empty entry that marks the format. Only the first entry
        // can be skipped this way.
        const bool emptyOpening = first && *dataSize == 0 && resource.type == ResourceId{};
        if (!emptyOpening)
            file.resources.append(std::move(resource));
        first = false;
        at = alignedTo4(headerEnd + *dataSize);
    }
    return file;
}

// Searches direct children only and returns the first match. The pointer lasts only as long as
// this node's list is unchanged.
const VersionNode* VersionNode::child(const QString& childKey) const {
    for (const VersionNode& node : children) {
        if (node.key == childKey)
            return &node;
    }
    return nullptr;
}

std::optional<VersionNode> readVersionNode(const QByteArray& bytes, QString* error) {
    qsizetype end = 0;
    return versionNodeAt(bytes, 0, bytes.size(), &end, error);
}

std::optional<FixedFileInfo> readFixedFileInfo(const QByteArray& bytes) {
    constexpr qsizetype fieldCount = 13;
    // The record is 13 fields of four bytes, 52 in all. Shorter data, such as an empty value,
    // gives nullopt, and bytes beyond 52 are ignored.
    if (bytes.size() < fieldCount * 4)
        return std::nullopt;
    quint32 fields[fieldCount];
    for (qsizetype i = 0; i < fieldCount; ++i)
        fields[i] = *dword(bytes, i * 4);
    // The fields are passed by position, so the order of FixedFileInfo's members must follow the
    // order in the record.
    return FixedFileInfo{fields[0],  fields[1],  fields[2], fields[3], fields[4],
                         fields[5],  fields[6],  fields[7], fields[8], fields[9],
                         fields[10], fields[11], fields[12]};
}

} // namespace quorvale::winres
