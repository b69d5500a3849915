#pragma once

#include "ostrel3/services/AttributeContainer.h"
#include "ostrel3/services/ILookupObjects.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Ostrel3 {

class Parameter;

// A folder of the parameter tree ("Object"): named parameters, attributes and child folders.
//
// Paths are "/"-separated names ending in "/". A requested path that begins with "/" is
// absolute; any other is relative to a connection's current folder. Normalising drops the
// first "/", cuts at every "/" (a trailing empty piece is not kept), skips ".", lets ".."
// remove the last kept piece, and writes "/" followed by each piece and "/".
class Folder : public AttributeContainer
{
public:
    using Status = ILookupObjects::FIND_PUBLISHER_STATUS;

    Folder(IAttributeChangeSink* sink, const std::string& name, const char* value,
           IStorageElementFactory* factory, bool valueStoredInternally);
    // Deletes the parameters, then the child folders, then the attributes.
    ~Folder() override;

    int GetType() const override { return ObjectKind; }
    void SetSink(IAttributeChangeSink* sink) override;
    std::string ToString(int indent, bool recursive) const override;
    std::vector<Attribute*> GetChildren() const override;
    IStorageElementFactory* GetStorageElementFactory() const override;

    // Deep copies; the factory falls back to the source's.
    void SetParameter(const Parameter& source, IStorageElementFactory* factory = nullptr);
    Parameter* GetParameter(const std::string& name) const;
    bool RemoveParameter(const std::string& name);
    void SetFolder(const Folder& source, IStorageElementFactory* factory = nullptr);
    // ".." the parent (this folder at the root), "." this folder, else the child folder.
    Folder* GetFolder(const std::string& name) const;
    bool RemoveFolder(const std::string& name);
    std::vector<Folder*> GetFolders() const;
    std::vector<Parameter*> GetParameters() const;
    void CopyParameters(const Folder& source, IStorageElementFactory* factory);
    void CopyFolders(const Folder& source, IStorageElementFactory* factory);
    void DeleteParameters();
    void DeleteFolders();

    // Resolves a normalised absolute path from this folder.
    Status FindPublisher(const std::string& path, Folder*& folder, Parameter*& parameter,
                         Attribute*& attribute);
    // True when the element is this folder or one of its ancestors.
    bool IsInPath(const Attribute* element) const;

    // The pieces of a non-empty path before "." and ".." are applied.
    static std::vector<std::string> SplitFolderParts(const std::string& path);
    // The normal form of an absolute path.
    static std::string NormalizePath(const std::string& absolutePath);
    // The pieces of the normal form.
    static std::vector<std::string> NormalizedParts(const std::string& absolutePath);

private:
    IStorageElementFactory* m_ownFactory;
    std::map<std::string, std::unique_ptr<Parameter>> m_parameters;
    std::map<std::string, std::unique_ptr<Folder>> m_folders;
};

} // namespace Ostrel3
