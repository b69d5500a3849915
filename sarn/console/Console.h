#pragma once

#include "sarn/console/ConsoleString.h"
#include "sarn/core/ObjectCallbackOwner.h"
#include "sarn/streams/OstString.h"

#include <cstdint>
#include <deque>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Sarn {

class ConsoleAddress;
class ConsoleCallback;
struct ConsoleCallbackKey;
class ConsoleExtension;
class ConsoleLock;
class ConsolePath;
class DataBlock;
class OstInterface;
class SecurityManager;
class StorageManager;

// The framework's text console: an interpreter of one-line commands that reaches the virtual
// devices, processing objects, state variables, attributes and device-abstraction parameters of a
// device model by path, as a shell reaches files. It keeps a working scope (the current path),
// owns the callbacks it registers for its user (subscriptions, asynchronous reads, locks), queues
// the notifications they produce, offers each line to its extensions first, and acts on the model
// under its own ConsoleAddress, which carries its user's login session.
//
// Not thread-safe: every call, including the callbacks the model makes, comes from one thread.
class Console : public ObjectCallbackOwner
{
public:
    // Name modes: how the path elements list and resolve children.
    static constexpr int NAME_MODE_NUMBERS = 0;
    static constexpr int NAME_MODE_STRINGS = 1;
    // The most bytes one line of a block read returns.
    static constexpr unsigned READ_CHUNK = 1000;

    // A single-device console scoped at the root of the interface's device, not paused, with user
    // 1 and without security or storage. queueNotifications selects whether callback() keeps the
    // notifications for getResponse().
    Console(OstInterface* interface, bool queueNotifications);
    ~Console() override;

    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Devices the console reaches. The own device is always reachable.
    void addInterface(OstInterface* interface);
    void removeInterface(OstInterface* interface);
    // SarnException "Device not found" for an id that is neither the own device nor added.
    OstInterface* getDeviceInterface(std::uint32_t deviceId) const;
    OstInterface* getOwnInterface() const { return m_ownInterface; }
    std::uint32_t getOwnDeviceId() const { return m_ownDeviceId; }
    // Every device the console reaches by id, the own device included.
    const std::map<std::uint32_t, OstInterface*>& getInterfaces() const { return m_interfaces; }

    // A multi-device console's root lists the devices; changing it drops the scope to the root.
    void setMultiDevice(bool multiDevice);
    bool isMultiDevice() const { return m_multiDevice; }

    // A non-null manager logs the console's user out (user 0) until a "connect" succeeds.
    void enableSecurity(SecurityManager* manager);
    // The providers the block commands "write" and "read" reach.
    void enableStorage(StorageManager* manager);

    // Extensions are told of the console's creation and destruction and see every line first.
    // Adding one that is registered re-registers it at the end; neither call takes ownership.
    void addExtension(ConsoleExtension* extension);
    void removeExtension(ConsoleExtension* extension);
    void addExtensions(const std::list<ConsoleExtension*>& extensions);
    void removeExtensions(const std::list<ConsoleExtension*>& extensions);
    bool hasExtension(const ConsoleExtension* extension) const;

    // The identity under which the console acts on the model.
    ConsoleAddress& getAddress() { return *m_address; }
    const ConsoleAddress& getAddress() const { return *m_address; }
    int getNameMode() const { return m_nameMode; }
    const OstString& getRootMarker() const { return m_rootMarker; }
    const OstString& getSeparator() const { return m_separator; }
    const OstString& getQuote() const { return m_quote; }

    // Appends the tokens of a line (blank-separated words, "..." and '...' quoted tokens) up to
    // its first line end.
    static void tokenise(const OstString& line, std::vector<ConsoleString>& tokens);
    // Appends the element names of a path token: the root marker when it starts with one, then
    // the texts between separators.
    void tokenisePath(const ConsoleString& path, std::vector<ConsoleString>& names) const;

    // Moves the scope by one name: "..", the root marker, or a child of the current element.
    // The ConsoleException of a name that does not resolve propagates.
    void pushChildElement(const ConsoleString& name);
    void popChildElement();
    // Moves the scope along a whole path token; names resolved before a failing one stay.
    void pushPath(const ConsoleString& path);
    // Resolves a path text from the root into a separate path; the scope is not touched.
    void parsePath(const OstString& path, ConsolePath& target);
    // The text of the current path: the root marker, then the names joined by the separator.
    void getPathString(OstString& out) const;
    ConsolePath& getCurrentPath() { return *m_currentPath; }
    // The children of the current element: parallel names and values.
    void list(std::vector<OstString>& names, std::vector<OstString>& values);
    void storePath();
    void restorePath();

    // The callbacks the console owns. The path elements create them and enter them here; the
    // console destroys them on unsubscription, on "exit", and when it goes.
    ConsoleCallback* findSubscription(const ConsoleCallbackKey& key) const;
    // Enters a subscription, destroying one held under the same key.
    void addSubscription(const ConsoleCallbackKey& key, std::unique_ptr<ConsoleCallback> callback);
    // Destroys the subscription of the key; false when there is none.
    bool removeSubscription(const ConsoleCallbackKey& key);
    ConsoleCallback* findPendingRead(const ConsoleCallbackKey& key) const;
    void addPendingRead(const ConsoleCallbackKey& key, std::unique_ptr<ConsoleCallback> callback);
    bool removePendingRead(const ConsoleCallbackKey& key);
    // The first lock made under this path text, or null.
    ConsoleLock* findLock(const OstString& name) const;
    void addLock(std::unique_ptr<ConsoleLock> lock);
    // Destroys the first lock made under this path text; false when there is none.
    bool removeLock(const OstString& name);

    // Destroys one of the console's callbacks (subscriptions first, then reads, then locks); a
    // subscription's end is announced with an "unsub" notification.
    void destroyCallback(ObjectCallback* callback) override;
    // Destroys every subscription, pending read and lock, without notifications.
    void deleteCallbacks();
    // Queues a notification when the console queues them; drops it otherwise.
    void callback(const OstString& text) override;
    // Moves the oldest queued notification into out; false (out untouched) when none waits.
    bool getResponse(OstString& out);

    // Executes one command line and returns its reply.
    OstString parseCommand(const OstString& line);
    // Run every line of a file or a text in the given scope (none when empty), replies dropped,
    // and put the scope back afterwards.
    void parseFile(const std::string& fileName, const OstString& startPath);
    void parseCommands(const std::string& text, const OstString& startPath);

private:
    struct Callbacks;

    // One line, without the guard against stray exceptions that parseCommand adds.
    OstString executeLine(const OstString& line);
    // Runs one command; false when it produces no reply.
    bool runCommand(int command);
    // Applies an optional path token (temporarily unless it is "cd"), then runs the body on the
    // element reached. A framework error replaces the reply by "error " and the quoted token.
    template <typename Body>
    void atPath(const ConsoleString* path, bool temporary, Body body);
    // The token at index, or null when the line is shorter.
    const ConsoleString* token(std::size_t index) const;
    // The token at index as text (the scratch argument), or empty.
    const OstString& argument(std::size_t index);
    void appendQuotedPath();

    void play();
    void setMode();
    void connect();
    void openBlockForWriting();
    void openBlockForReading();
    // Splits a provider-and-block token into the provider and the block name.
    void splitBlockToken(const ConsoleString& token, OstString& provider, std::string& block);
    OstString writeBlockLine(const OstString& line);
    OstString readBlockChunk();
    // Leaves block transfer and releases the open block.
    void endTransfer();
    void listSubscriptions();
    void listLocks();
    void runScript(std::istream& source, const OstString& startLine);

    OstInterface* m_ownInterface;
    std::uint32_t m_ownDeviceId = 0;
    std::map<std::uint32_t, OstInterface*> m_interfaces;
    bool m_queueNotifications;
    bool m_multiDevice = false;
    int m_nameMode = NAME_MODE_STRINGS;

    std::unique_ptr<ConsoleAddress> m_address;
    std::unique_ptr<ConsolePath> m_currentPath;
    std::unique_ptr<ConsolePath> m_storedPath;
    bool m_pathStored = false;
    std::unique_ptr<Callbacks> m_callbacks;

    OstString m_rootMarker;
    OstString m_separator;
    OstString m_quote;

    bool m_paused = false;
    std::deque<OstString> m_queuedLines;
    std::deque<OstString> m_notifications;
    std::map<OstString, int> m_commandWords;

    std::vector<ConsoleString> m_lineTokens;
    std::vector<ConsoleString> m_pathTokens;
    OstString m_reply;
    OstString m_pathText;
    OstString m_commandWord;
    OstString m_argument;
    std::vector<OstString> m_names;
    std::vector<OstString> m_values;

    SecurityManager* m_securityManager = nullptr;
    StorageManager* m_storageManager = nullptr;
    std::unique_ptr<DataBlock> m_dataBlock;
    std::uint32_t m_bytesToWrite = 0;
    std::uint32_t m_bytesToRead = 0;

    std::list<ConsoleExtension*> m_extensions;
};

} // namespace Sarn
