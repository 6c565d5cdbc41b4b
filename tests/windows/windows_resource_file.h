// windows_resource_file.h: reads a compiled Windows resource file (.res) and the version record in
// it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace quorvale::winres {

// Resource types by number, as the Windows headers define them.
enum : quint16 {
    RT_ICON = 3,
    RT_GROUP_ICON = 14,
    RT_VERSION = 16,
    RT_MANIFEST = 24,
};

// A resource type or name: a number, or a text when `text` is not empty.
struct ResourceId {
    quint16 number = 0;
    QString text;

    bool operator==(const ResourceId&) const = default;
    QString toString() const { return text.isEmpty() ? QString::number(number) : text; }
};

struct Resource {
    ResourceId type;
    ResourceId name;
    quint16 language = 0;
    QByteArray data;
};

// The resources in the order the file holds them, without the empty entry that opens every
// .res file; or the reason the file is malformed.
struct ResourceFile {
    QList<Resource> resources;
    QString error;

    // The resources of that type and name (a well-formed script gives each pair once).
    QList<Resource> find(const ResourceId& type, const ResourceId& name) const;
};

ResourceFile readResourceFile(const QByteArray& bytes);

// One node of a version record: VS_VERSIONINFO, StringFileInfo, a string table, one String,
// VarFileInfo or one Var. Text nodes carry `text`, binary ones `binary`.
struct VersionNode {
    QString key;
    bool isText = false;
    QString text;
    QByteArray binary;
    QList<VersionNode> children;

    const VersionNode* child(const QString& childKey) const;
};

std::optional<VersionNode> readVersionNode(const QByteArray& bytes, QString* error);

// VS_FIXEDFILEINFO, the numeric part of a version record.
struct FixedFileInfo {
    quint32 signature = 0;
    quint32 structVersion = 0;
    quint32 fileVersionMS = 0;
    quint32 fileVersionLS = 0;
    quint32 productVersionMS = 0;
    quint32 productVersionLS = 0;
    quint32 fileFlagsMask = 0;
    quint32 fileFlags = 0;
    quint32 fileOS = 0;
    quint32 fileType = 0;
    quint32 fileSubtype = 0;
    quint32 fileDateMS = 0;
    quint32 fileDateLS = 0;
};

std::optional<FixedFileInfo> readFixedFileInfo(const QByteArray& bytes);

// Little-endian fields of the structures inside resources; nullopt past the end.
std::optional<quint16> word(const QByteArray& bytes, qsizetype at);
std::optional<quint32> dword(const QByteArray& bytes, qsizetype at);

} // namespace quorvale::winres
