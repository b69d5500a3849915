#include "ostrel3/services/Folder.h"

#include "ostrel3/services/Logic.h"
#include "ostrel3/services/Sensor.h"

namespace Ostrel3 {

Folder::Folder(IAttributeChangeSink* sink, const std::string& name, const char* value,
               IStorageElementFactory* factory, bool valueStoredInternally)
    : AttributeContainer(nullptr, sink, name, value, factory, valueStoredInternally)
    , m_ownFactory(factory)
{}

Folder::~Folder()
{
    DeleteParameters();
    DeleteFolders();
}

IStorageElementFactory* Folder::GetStorageElementFactory() const
{
    if (m_ownFactory) {
        return m_ownFactory;
    }
    return GetParent() ? GetParent()->GetStorageElementFactory() : nullptr;
}

void Folder::SetSink(IAttributeChangeSink* sink)
{
    Attribute::SetSink(sink);
    for (const auto& entry : m_parameters) {
        entry.second->SetSink(sink);
    }
    for (Attribute* attribute : GetAttributes()) {
        attribute->SetSink(sink);
    }
    for (const auto& entry : m_folders) {
        entry.second->SetSink(sink);
    }
}

std::string Folder::ToString(int indent, bool recursive) const
{
    std::string text = MakeTabs(indent - 1) + "<Object> " + AttributeContainer::ToString(1, false);
    for (const auto& entry : m_parameters) {
        const Parameter& parameter = *entry.second;
        text += MakeTabs(indent) + (parameter.IsSensor() ? "<Sensor> " : "<Parameter> ") +
                parameter.ToString(indent + 1, false);
    }
    for (const auto& entry : m_folders) {
        const Folder& child = *entry.second;
        if (recursive) {
            text += child.ToString(indent + 1, true);
        } else {
            text += MakeTabs(indent) + "<Object> \"" + Escape(child.GetName()) + "\" \"" +
                    Escape(child.GetValue(nullptr)) + "\"\n";
        }
    }
    return text;
}

std::vector<Attribute*> Folder::GetChildren() const
{
    std::vector<Attribute*> children;
    for (const auto& entry : m_parameters) {
        children.push_back(entry.second.get());
    }
    for (const auto& entry : m_folders) {
        children.push_back(entry.second.get());
    }
    return children;
}

void Folder::SetParameter(const Parameter& source, IStorageElementFactory* factory)
{
    if (!factory) {
        factory = source.GetStorageElementFactory();
    }
    const std::string key = Key(source.GetName());
    m_parameters.erase(key);
    const std::string value = source.GetValue(nullptr);
    std::unique_ptr<Parameter> copy;
    if (source.IsSensor()) {
        copy =
            std::make_unique<Sensor>(this, source.GetSink(), source.GetName(), value.c_str(), factory, false);
    } else if (source.IsLogic()) {
        copy =
            std::make_unique<Logic>(this, source.GetSink(), source.GetName(), value.c_str(), factory, false);
    } else {
        copy = std::make_unique<Parameter>(this, source.GetSink(), source.GetName(), value.c_str(), factory,
                                           false);
    }
    Parameter& stored = *copy;
    m_parameters[key] = std::move(copy);
    std::size_t length = 0;
    const std::uint8_t* tag = source.GetTag(length);
    stored.InitStorage(tag, length);
    for (Attribute* attribute : source.GetAttributes()) {
        stored.SetAttribute(*attribute, factory);
    }
}

Parameter* Folder::GetParameter(const std::string& name) const
{
    const auto found = m_parameters.find(Key(name));
    return found == m_parameters.end() ? nullptr : found->second.get();
}

bool Folder::RemoveParameter(const std::string& name)
{
    return m_parameters.erase(Key(name)) != 0;
}

void Folder::SetFolder(const Folder& source, IStorageElementFactory* factory)
{
    if (!factory) {
        factory = source.GetStorageElementFactory();
    }
    const std::string value = source.GetValue(nullptr);
    auto copy = std::make_unique<Folder>(source.GetSink(), source.GetName(), value.c_str(), factory, true);
    std::size_t length = 0;
    const std::uint8_t* tag = source.GetTag(length);
    copy->InitStorage(tag, length);
    copy->SetParent(this);
    for (Attribute* attribute : source.GetAttributes()) {
        copy->SetAttribute(*attribute, factory);
    }
    for (Parameter* parameter : source.GetParameters()) {
        copy->SetParameter(*parameter, factory);
    }
    for (Folder* child : source.GetFolders()) {
        copy->SetFolder(*child, factory);
    }
    m_folders[Key(source.GetName())] = std::move(copy);
}

Folder* Folder::GetFolder(const std::string& name) const
{
    if (name == "..") {
        Folder* parent = Parent();
        return parent ? parent : const_cast<Folder*>(this);
    }
    if (name == ".") {
        return const_cast<Folder*>(this);
    }
    const auto found = m_folders.find(Key(name));
    return found == m_folders.end() ? nullptr : found->second.get();
}

bool Folder::RemoveFolder(const std::string& name)
{
    return m_folders.erase(Key(name)) != 0;
}

std::vector<Folder*> Folder::GetFolders() const
{
    std::vector<Folder*> folders;
    for (const auto& entry : m_folders) {
        folders.push_back(entry.second.get());
    }
    return folders;
}

std::vector<Parameter*> Folder::GetParameters() const
{
    std::vector<Parameter*> parameters;
    for (const auto& entry : m_parameters) {
        parameters.push_back(entry.second.get());
    }
    return parameters;
}

void Folder::CopyParameters(const Folder& source, IStorageElementFactory* factory)
{
    DeleteParameters();
    for (Parameter* parameter : source.GetParameters()) {
        SetParameter(*parameter, factory);
    }
}

void Folder::CopyFolders(const Folder& source, IStorageElementFactory* factory)
{
    DeleteFolders();
    for (Folder* child : source.GetFolders()) {
        SetFolder(*child, factory);
    }
}

void Folder::DeleteParameters()
{
    while (!m_parameters.empty()) {
        m_parameters.erase(m_parameters.begin());
    }
}

void Folder::DeleteFolders()
{
    while (!m_folders.empty()) {
        m_folders.erase(m_folders.begin());
    }
}

std::vector<std::string> Folder::SplitFolderParts(const std::string& path)
{
    std::vector<std::string> pieces;
    if (path.empty()) {
        return pieces;
    }
    const std::string rest = path.substr(1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t cut = rest.find('/', start);
        if (cut == std::string::npos) {
            if (start < rest.size()) {
                pieces.push_back(rest.substr(start));
            }
            break;
        }
        pieces.push_back(rest.substr(start, cut - start));
        start = cut + 1;
    }
    return pieces;
}

std::vector<std::string> Folder::NormalizedParts(const std::string& absolutePath)
{
    std::vector<std::string> kept;
    for (const std::string& piece : SplitFolderParts(absolutePath)) {
        if (piece == ".") {
            continue;
        }
        if (piece == "..") {
            if (!kept.empty()) {
                kept.pop_back();
            }
            continue;
        }
        kept.push_back(piece);
    }
    return kept;
}

std::string Folder::NormalizePath(const std::string& absolutePath)
{
    std::string normal = "/";
    for (const std::string& piece : NormalizedParts(absolutePath)) {
        normal += piece + "/";
    }
    return normal;
}

Folder::Status Folder::FindPublisher(const std::string& path, Folder*& folder, Parameter*& parameter,
                                     Attribute*& attribute)
{
    folder = nullptr;
    parameter = nullptr;
    attribute = nullptr;
    if (path.empty()) {
        return ILookupObjects::FolderNotFound;
    }
    const std::vector<std::string> pieces = SplitFolderParts(path);
    Folder* current = this;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& piece = pieces[i];
        if (piece.empty()) {
            // No element has an empty name.
            return ILookupObjects::FolderNotFound;
        }
        const std::size_t remaining = pieces.size() - i;
        if (Folder* child = current->GetFolder(piece)) {
            current = child;
            continue;
        }
        if (remaining == 2) {
            if (pieces[i + 1].empty()) {
                return ILookupObjects::FolderNotFound;
            }
            parameter = current->GetParameter(piece);
            if (!parameter) {
                return ILookupObjects::ParameterNotFound;
            }
            attribute = parameter->GetAttribute(pieces[i + 1]);
            if (!attribute) {
                return ILookupObjects::AttributeNotFound;
            }
            folder = current;
            return ILookupObjects::FoundAttribute;
        }
        if (remaining == 1) {
            parameter = current->GetParameter(piece);
            if (parameter) {
                folder = current;
                return ILookupObjects::FoundParameter;
            }
            attribute = current->GetAttribute(piece);
            if (!attribute) {
                return ILookupObjects::AttributeNotFound;
            }
            folder = current;
            return ILookupObjects::FoundAttribute;
        }
        return ILookupObjects::FolderNotFound;
    }
    folder = current;
    return ILookupObjects::FoundFolder;
}

bool Folder::IsInPath(const Attribute* element) const
{
    for (const Folder* folder = this; folder; folder = folder->Parent()) {
        if (folder == element) {
            return true;
        }
    }
    return false;
}

} // namespace Ostrel3
