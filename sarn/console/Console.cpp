#include "sarn/console/Console.h"

#include "sarn/console/ConsoleAddress.h"
#include "sarn/console/ConsoleCallback.h"
#include "sarn/console/ConsoleCallbackKey.h"
#include "sarn/console/ConsoleExtension.h"
#include "sarn/console/ConsoleLock.h"
#include "sarn/console/ConsolePath.h"
#include "sarn/console/ConsolePathElement.h"
#include "sarn/console/ConsoleTexts.h"
#include "sarn/core/SecurityManager.h"
#include "sarn/core/ValueText.h"
#include "sarn/runtime/DataBlock.h"
#include "sarn/runtime/DataBlockProvider.h"
#include "sarn/runtime/Device.h"
#include "sarn/runtime/OstInterface.h"
#include "sarn/runtime/StorageManager.h"
#include "sarn/streams/SarnException.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <sstream>

namespace Sarn {

namespace Texts = ConsoleTexts;

namespace {

// The command numbers: the index of each word in ConsoleTexts::COMMAND_WORDS.
enum Command : int
{
    Unknown = -1,
    Exit = 0,
    Ls,
    Lc,
    Cd,
    Get,
    AsyncGet,
    Set,
    Setr,
    Bump,
    Sub,
    Subr,
    Subt,
    Subtr,
    Unsub,
    Unsubr,
    Subs,
    Pause,
    Play,
    Lock,
    Unlock,
    Locks,
    Help,
    Mode,
    Connect,
    Write,
    Writer,
    Read,
    Readr,
};
static_assert(Texts::COMMAND_COUNT == Readr + 1, "one command number per command word");

bool isBlank(unsigned char c)
{
    return c == ' ' || c == 0x07 || c == 0x08 || c == 0x09 || c == 0x0B || c == 0x0C || c == 0x0D;
}

} // namespace

namespace {

// One of the console's two tables of callbacks: subscriptions, pending asynchronous reads.
using CallbackTable = std::map<ConsoleCallbackKey, std::unique_ptr<ConsoleCallback>>;

ConsoleCallback* findIn(const CallbackTable& table, const ConsoleCallbackKey& key)
{
    const auto found = table.find(key);
    return found == table.end() ? nullptr : found->second.get();
}

// Enters the callback, destroying one held under the same key.
void enterIn(CallbackTable& table, const ConsoleCallbackKey& key, std::unique_ptr<ConsoleCallback> callback)
{
    const std::unique_ptr<ConsoleCallback> replaced = std::exchange(table[key], std::move(callback));
}

// The entry that holds the callback, or the table's end.
CallbackTable::iterator entryOf(CallbackTable& table, const ObjectCallback* callback)
{
    return std::find_if(table.begin(), table.end(),
                        [&](const auto& entry) { return entry.second.get() == callback; });
}

bool removeFrom(CallbackTable& table, const ConsoleCallbackKey& key)
{
    const auto found = table.find(key);
    if (found == table.end()) {
        return false;
    }
    // Out of the table before it is destroyed, so nothing its destruction sets off finds it.
    const std::unique_ptr<ConsoleCallback> doomed = std::move(found->second);
    table.erase(found);
    return true;
}

} // namespace

struct Console::Callbacks
{
    CallbackTable subscriptions;
    CallbackTable pendingReads;
    std::list<std::unique_ptr<ConsoleLock>> locks;
};

// --- construction -----------------------------------------------------------------------------

Console::Console(OstInterface* interface, bool queueNotifications)
    : m_ownInterface(interface)
    , m_queueNotifications(queueNotifications)
    , m_address(std::make_unique<ConsoleAddress>(this, 0))
    , m_currentPath(std::make_unique<ConsolePath>())
    , m_storedPath(std::make_unique<ConsolePath>())
    , m_callbacks(std::make_unique<Callbacks>())
{
    assert(interface && "a console is built on a device interface");
    m_ownDeviceId = interface->getDevice().getDeviceId();
    m_currentPath->init(this);
    m_storedPath->init(this);
    m_currentPath->addVDs(m_ownDeviceId);
    m_storedPath->addVDs(m_ownDeviceId);
    for (std::size_t number = 0; number < Texts::COMMAND_COUNT; ++number) {
        m_commandWords.emplace(Texts::COMMAND_WORDS[number], static_cast<int>(number));
    }
    m_rootMarker = Texts::ROOT_MARKER;
    m_separator = Texts::SEPARATOR;
    m_quote = Texts::QUOTE;
    m_interfaces[m_ownDeviceId] = interface;
    m_address->getSession().setUserId(1);
}

Console::~Console()
{
    const std::list<ConsoleExtension*> extensions = m_extensions;
    m_extensions.clear();
    for (ConsoleExtension* extension : extensions) {
        extension->consoleDestroyed(*this);
    }
    deleteCallbacks();
    if (m_securityManager) {
        try {
            m_securityManager->logout(m_address->getSession());
        } catch (const std::exception&) {
            // The user is gone, and its session with it.
        }
    }
    m_address.reset();
    // An unfinished block transfer releases its block with the console.
}

// --- devices, modes, extensions ---------------------------------------------------------------

void Console::addInterface(OstInterface* interface)
{
    m_interfaces[interface->getDevice().getDeviceId()] = interface;
}

void Console::removeInterface(OstInterface* interface)
{
    m_interfaces.erase(interface->getDevice().getDeviceId());
}

OstInterface* Console::getDeviceInterface(std::uint32_t deviceId) const
{
    if (deviceId == m_ownDeviceId) {
        return m_ownInterface;
    }
    const auto found = m_interfaces.find(deviceId);
    if (found == m_interfaces.end()) {
        throw SarnException("Device not found");
    }
    return found->second;
}

void Console::setMultiDevice(bool multiDevice)
{
    for (ConsolePath* path : {m_currentPath.get(), m_storedPath.get()}) {
        path->clear();
        if (multiDevice) {
            path->addDevices();
        } else {
            path->addVDs(m_ownDeviceId);
        }
    }
    m_multiDevice = multiDevice;
}

void Console::enableSecurity(SecurityManager* manager)
{
    m_securityManager = manager;
    if (manager) {
        m_address->getSession().setUserId(0);
    }
}

void Console::enableStorage(StorageManager* manager)
{
    m_storageManager = manager;
}

void Console::addExtension(ConsoleExtension* extension)
{
    if (hasExtension(extension)) {
        m_extensions.remove(extension);
        extension->consoleDestroyed(*this);
    }
    m_extensions.push_back(extension);
    extension->consoleCreated(*this);
}

void Console::removeExtension(ConsoleExtension* extension)
{
    if (hasExtension(extension)) {
        m_extensions.remove(extension);
        extension->consoleDestroyed(*this);
    }
}

void Console::addExtensions(const std::list<ConsoleExtension*>& extensions)
{
    for (ConsoleExtension* extension : extensions) {
        addExtension(extension);
    }
}

void Console::removeExtensions(const std::list<ConsoleExtension*>& extensions)
{
    for (ConsoleExtension* extension : extensions) {
        removeExtension(extension);
    }
}

bool Console::hasExtension(const ConsoleExtension* extension) const
{
    return std::find(m_extensions.begin(), m_extensions.end(), extension) != m_extensions.end();
}

// --- tokens and paths -------------------------------------------------------------------------

void Console::tokenise(const OstString& line, std::vector<ConsoleString>& tokens)
{
    enum class State
    {
        Between,
        Word,
        DoubleQuoted,
        SingleQuoted,
    };
    State state = State::Between;
    std::size_t start = 0;
    const auto emit = [&](std::size_t end) { tokens.emplace_back(line, start, end - start); };
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        if (c == '\n') {
            // The line ends here; a quoted token left open is dropped.
            if (state == State::Word) {
                emit(i);
            }
            return;
        }
        switch (state) {
        case State::Between:
            if (c == '"' || c == '\'') {
                state = c == '"' ? State::DoubleQuoted : State::SingleQuoted;
                start = i + 1;
            } else if (!isBlank(c)) {
                state = State::Word;
                start = i;
            }
            break;
        case State::Word:
            if (isBlank(c)) {
                emit(i);
                state = State::Between;
            } else if (c == '"' || c == '\'') {
                // A word ends at a quote, which opens the next token and stays in it.
                emit(i);
                state = c == '"' ? State::DoubleQuoted : State::SingleQuoted;
                start = i;
            }
            break;
        case State::DoubleQuoted:
        case State::SingleQuoted:
            if (c == (state == State::DoubleQuoted ? '"' : '\'')) {
                emit(i);
                state = State::Between;
            }
            break;
        }
    }
    if (state == State::Word) {
        emit(line.size());
    }
}

void Console::tokenisePath(const ConsoleString& path, std::vector<ConsoleString>& names) const
{
    if (!path.getLine()) {
        return;
    }
    const OstString& line = *path.getLine();
    const std::string_view text = path.view();
    std::size_t position = 0;
    if (text.substr(0, m_rootMarker.size()) == m_rootMarker) {
        names.emplace_back(line, path.getStart(), m_rootMarker.size());
        position = m_rootMarker.size();
    }
    for (;;) {
        const std::size_t separator = text.find(m_separator, position);
        if (separator == std::string_view::npos) {
            if (position < text.size()) {
                names.emplace_back(line, path.getStart() + position, text.size() - position);
            }
            return;
        }
        names.emplace_back(line, path.getStart() + position, separator - position);
        position = separator + m_separator.size();
    }
}

void Console::pushChildElement(const ConsoleString& name)
{
    if (name == Texts::PARENT) {
        popChildElement();
    } else if (name == m_rootMarker) {
        m_currentPath->truncate(1);
    } else {
        m_currentPath->top()->getChild(name, *m_currentPath);
    }
}

void Console::popChildElement()
{
    if (m_currentPath->size() > 1) {
        m_currentPath->pop();
    }
}

void Console::pushPath(const ConsoleString& path)
{
    m_pathTokens.clear();
    tokenisePath(path, m_pathTokens);
    for (const ConsoleString& name : m_pathTokens) {
        pushChildElement(name);
    }
}

void Console::parsePath(const OstString& path, ConsolePath& target)
{
    std::vector<ConsoleString> names;
    tokenisePath(ConsoleString(path, 0, path.size()), names);
    target.init(this);
    target.clear();
    if (m_multiDevice) {
        target.addDevices();
    } else {
        target.addVDs(m_ownDeviceId);
    }
    for (const ConsoleString& name : names) {
        if (name != m_rootMarker) {
            target.top()->getChild(name, target);
        }
    }
}

void Console::getPathString(OstString& out) const
{
    out = m_rootMarker;
    for (std::size_t index = 1; index < m_currentPath->size(); ++index) {
        if (index > 1) {
            out += m_separator;
        }
        out += m_currentPath->at(index)->getName();
    }
}

void Console::list(std::vector<OstString>& names, std::vector<OstString>& values)
{
    if (!m_currentPath->empty()) {
        m_currentPath->top()->listChildren(names, values);
    }
}

void Console::storePath()
{
    m_storedPath->truncate(1);
    for (std::size_t index = 1; index < m_currentPath->size(); ++index) {
        m_currentPath->at(index)->addToPath(*m_storedPath);
    }
    m_pathStored = true;
}

void Console::restorePath()
{
    m_currentPath->truncate(1);
    for (std::size_t index = 1; index < m_storedPath->size(); ++index) {
        m_storedPath->at(index)->addToPath(*m_currentPath);
    }
    m_pathStored = false;
}

// --- callbacks --------------------------------------------------------------------------------

ConsoleCallback* Console::findSubscription(const ConsoleCallbackKey& key) const
{
    return findIn(m_callbacks->subscriptions, key);
}

void Console::addSubscription(const ConsoleCallbackKey& key, std::unique_ptr<ConsoleCallback> callback)
{
    enterIn(m_callbacks->subscriptions, key, std::move(callback));
}

bool Console::removeSubscription(const ConsoleCallbackKey& key)
{
    return removeFrom(m_callbacks->subscriptions, key);
}

ConsoleCallback* Console::findPendingRead(const ConsoleCallbackKey& key) const
{
    return findIn(m_callbacks->pendingReads, key);
}

void Console::addPendingRead(const ConsoleCallbackKey& key, std::unique_ptr<ConsoleCallback> callback)
{
    enterIn(m_callbacks->pendingReads, key, std::move(callback));
}

bool Console::removePendingRead(const ConsoleCallbackKey& key)
{
    return removeFrom(m_callbacks->pendingReads, key);
}

ConsoleLock* Console::findLock(const OstString& name) const
{
    for (const auto& lock : m_callbacks->locks) {
        if (lock->getName() == name) {
            return lock.get();
        }
    }
    return nullptr;
}

void Console::addLock(std::unique_ptr<ConsoleLock> lock)
{
    m_callbacks->locks.push_back(std::move(lock));
}

bool Console::removeLock(const OstString& name)
{
    auto& locks = m_callbacks->locks;
    const auto found =
        std::find_if(locks.begin(), locks.end(), [&](const auto& lock) { return lock->getName() == name; });
    if (found == locks.end()) {
        return false;
    }
    const std::unique_ptr<ConsoleLock> doomed = std::move(*found);
    locks.erase(found);
    return true;
}

void Console::destroyCallback(ObjectCallback* callback)
{
    auto& subscriptions = m_callbacks->subscriptions;
    const auto subscription = entryOf(subscriptions, callback);
    if (subscription != subscriptions.end()) {
        // The subscriber learns that the subscription has ended.
        OstString notice = Texts::UNSUB;
        notice += Texts::BLANK;
        notice += m_quote;
        notice += subscription->second->getName();
        notice += m_quote;
        notice += Texts::LINE_END;
        this->callback(notice);
        removeFrom(subscriptions, ConsoleCallbackKey(subscription->first));
        return;
    }
    auto& reads = m_callbacks->pendingReads;
    const auto read = entryOf(reads, callback);
    if (read != reads.end()) {
        removeFrom(reads, ConsoleCallbackKey(read->first));
        return;
    }
    auto& locks = m_callbacks->locks;
    const auto lock =
        std::find_if(locks.begin(), locks.end(), [&](const auto& held) { return held.get() == callback; });
    if (lock != locks.end()) {
        const std::unique_ptr<ConsoleLock> doomed = std::move(*lock);
        locks.erase(lock);
    }
}

void Console::deleteCallbacks()
{
    // Taken out of the console first: a destruction that reaches back finds empty tables.
    auto subscriptions = std::move(m_callbacks->subscriptions);
    auto reads = std::move(m_callbacks->pendingReads);
    auto locks = std::move(m_callbacks->locks);
    m_callbacks->subscriptions.clear();
    m_callbacks->pendingReads.clear();
    m_callbacks->locks.clear();
    for (auto& entry : subscriptions) {
        entry.second.reset();
    }
    for (auto& entry : reads) {
        entry.second.reset();
    }
    for (auto& lock : locks) {
        lock.reset();
    }
}

void Console::callback(const OstString& text)
{
    if (m_queueNotifications) {
        m_notifications.push_back(text);
    }
}

bool Console::getResponse(OstString& out)
{
    if (m_notifications.empty()) {
        return false;
    }
    out = std::move(m_notifications.front());
    m_notifications.pop_front();
    return true;
}

// --- commands ---------------------------------------------------------------------------------

OstString Console::parseCommand(const OstString& line)
{
    try {
        return executeLine(line);
    } catch (const std::exception& error) {
        // Framework errors are answered where they arise; anything else (a failing block, an
        // extension, the standard library) still ends as an error reply and a usable console.
        m_reply = Texts::ERROR;
        m_reply += error.what();
    } catch (...) {
        m_reply = Texts::ERROR;
        m_reply += "unknown failure";
    }
    m_reply += Texts::LINE_END;
    if (m_pathStored) {
        restorePath();
    }
    return m_reply;
}

OstString Console::executeLine(const OstString& line)
{
    if (m_bytesToWrite != 0) {
        return writeBlockLine(line);
    }
    if (m_bytesToRead != 0) {
        return readBlockChunk();
    }
    if (m_dataBlock) {
        // A read of an empty block: the line after it only closes the block.
        endTransfer();
        return OstString();
    }

    const std::list<ConsoleExtension*> extensions = m_extensions;
    for (ConsoleExtension* extension : extensions) {
        if (extension->handleLine(*this, line, m_reply)) {
            return m_reply;
        }
    }

    m_reply.clear();
    m_pathText.clear();
    m_lineTokens.clear();
    tokenise(line, m_lineTokens);
    if (m_lineTokens.empty()) {
        return Texts::LINE_END;
    }

    int command = Unknown;
    const ConsoleString& word = m_lineTokens.front();
    if (word == Texts::SET) {
        command = Set;
    } else if (word == Texts::ASYNCGET) {
        command = AsyncGet;
    } else {
        m_commandWord.assign(word.view());
        const auto found = m_commandWords.find(m_commandWord);
        if (found != m_commandWords.end()) {
            command = found->second;
        }
    }

    if (m_paused && command != Play) {
        m_queuedLines.push_back(line);
        return OstString();
    }
    if (command == Exit) {
        deleteCallbacks();
        return Texts::BYE;
    }
    if (command == Pause) {
        m_paused = true;
        return OstString(Texts::PAUSED) + Texts::LINE_END;
    }

    const bool replies = runCommand(command);
    m_reply += Texts::LINE_END;
    if (m_pathStored) {
        restorePath();
    }
    return replies ? m_reply : OstString();
}

const ConsoleString* Console::token(std::size_t index) const
{
    return index < m_lineTokens.size() ? &m_lineTokens[index] : nullptr;
}

const OstString& Console::argument(std::size_t index)
{
    m_argument.clear();
    if (index < m_lineTokens.size()) {
        m_argument.assign(m_lineTokens[index].view());
    }
    return m_argument;
}

void Console::appendQuotedPath()
{
    m_reply += m_quote;
    m_reply += m_pathText;
    m_reply += m_quote;
}

template <typename Body>
void Console::atPath(const ConsoleString* path, bool temporary, Body body)
{
    try {
        if (path) {
            if (temporary) {
                storePath();
            }
            pushPath(*path);
        }
        getPathString(m_pathText);
        body(*m_currentPath->top());
    } catch (const SarnException&) {
        // The path as the client wrote it; the element's own message is not passed on.
        m_reply = Texts::ERROR;
        if (path) {
            m_reply += m_quote;
            m_reply += path->view();
            m_reply += m_quote;
        }
    }
}

bool Console::runCommand(int command)
{
    const std::size_t count = m_lineTokens.size();
    switch (command) {
    case Ls:
    case Lc:
        atPath(token(1), true, [&](ConsolePathElement& element) {
            m_names.clear();
            m_values.clear();
            element.listChildren(m_names, m_values);
            m_reply = command == Ls ? Texts::LS : Texts::LC;
            m_reply += Texts::BLANK;
            appendQuotedPath();
            m_reply += Texts::LINE_END;
            for (std::size_t index = 0; index < m_names.size(); ++index) {
                if (command == Lc && m_names[index] == Texts::PARENT) {
                    continue;
                }
                m_reply += Texts::TAB;
                m_reply += m_names[index];
                if (command == Ls) {
                    m_reply += Texts::LIST_SEPARATOR;
                    m_reply += index < m_values.size() ? m_values[index] : OstString();
                }
                m_reply += Texts::LINE_END;
            }
            m_reply += command == Ls ? Texts::ENDLS : Texts::ENDLC;
        });
        return true;
    case Cd:
        if (count >= 2) {
            atPath(token(1), false, [&](ConsolePathElement&) {
                m_reply = Texts::CD;
                m_reply += Texts::BLANK;
                appendQuotedPath();
            });
        }
        return true;
    case Get:
    case AsyncGet:
        if (count >= 2) {
            const OstString& format = argument(2);
            atPath(token(1), true, [&](ConsolePathElement& element) {
                if (command == Get) {
                    m_reply = Texts::GET;
                    m_reply += Texts::BLANK;
                    appendQuotedPath();
                    m_reply += Texts::BLANK;
                }
                element.getValue(m_pathText, command == AsyncGet, m_reply, format);
            });
            return command == Get || !m_reply.empty();
        }
        return true;
    case Set:
    case Bump:
        if (count >= 3) {
            const OstString& value = argument(2);
            atPath(token(1), true, [&](ConsolePathElement& element) {
                const bool ok = command == Set ? element.setValue(value) : element.bumpValue(value);
                m_reply = command == Set ? Texts::SETR : Texts::BUMPR;
                m_reply += Texts::BLANK;
                appendQuotedPath();
                if (ok) {
                    m_reply += Texts::BLANK;
                    element.getValue(m_pathText, false, m_reply, OstString());
                }
            });
        }
        return true;
    case Setr:
        if (count != 2) {
            return true;
        }
        try {
            storePath();
            pushPath(m_lineTokens[1]);
            getPathString(m_pathText);
            m_currentPath->top()->setr(m_pathText);
        } catch (const SarnException& error) {
            m_reply = Texts::ERROR;
            m_reply += error.what();
        }
        return !m_reply.empty();
    case Sub:
    case Subt:
        if (count >= 2) {
            const OstString& format = argument(2);
            atPath(token(1), true, [&](ConsolePathElement& element) {
                element.subscribe(m_pathText, command == Subt, format);
                m_reply = command == Subt ? Texts::SUBTR : Texts::SUBR;
                m_reply += Texts::BLANK;
                appendQuotedPath();
                m_reply += Texts::BLANK;
                element.getValue(m_pathText, false, m_reply, format);
            });
        }
        return true;
    case Unsub:
        if (count >= 2) {
            atPath(token(1), true, [&](ConsolePathElement& element) {
                element.unsubscribe(m_pathText);
                m_reply = Texts::UNSUBR;
                m_reply += Texts::BLANK;
                appendQuotedPath();
            });
        }
        return true;
    case Subs:
        listSubscriptions();
        return true;
    case Play:
        play();
        return true;
    case Lock:
        if (count >= 2) {
            atPath(token(1), true, [&](ConsolePathElement& element) {
                const bool refused = findLock(m_pathText) || !element.lock(m_pathText);
                m_reply = refused ? Texts::ERROR_LOCK : OstString(Texts::LOCK) + Texts::BLANK;
                m_reply += m_pathText;
            });
        }
        return true;
    case Unlock:
        if (count >= 2) {
            atPath(token(1), true, [&](ConsolePathElement& element) {
                element.unlock(m_pathText);
                m_reply = Texts::UNLOCK;
                m_reply += Texts::BLANK;
                appendQuotedPath();
            });
        }
        return true;
    case Locks:
        listLocks();
        return true;
    case Help:
        for (const char* line : Texts::HELP_LINES) {
            m_reply += line;
            m_reply += Texts::LINE_END;
        }
        m_reply += Texts::END_HELP;
        return true;
    case Mode:
    case Connect:
    case Write:
    case Read:
        try {
            switch (command) {
            case Mode:
                setMode();
                break;
            case Connect:
                connect();
                break;
            case Write:
                openBlockForWriting();
                break;
            default:
                openBlockForReading();
                break;
            }
        } catch (const SarnException& error) {
            m_reply = Texts::ERROR;
            m_reply += error.what();
        }
        return true;
    default:
        // Unknown words and the reply words do nothing.
        return true;
    }
}

void Console::listSubscriptions()
{
    for (const auto& entry : m_callbacks->subscriptions) {
        const ConsoleCallback& subscription = *entry.second;
        if (subscription.isEnabled()) {
            m_reply += Texts::TAB;
            m_reply += subscription.isThrottled() ? Texts::SUBR : Texts::SUB;
            m_reply += Texts::BLANK;
            m_reply += subscription.getName();
            m_reply += Texts::LINE_END;
        }
    }
    for (const auto& entry : m_callbacks->pendingReads) {
        if (entry.second->isEnabled()) {
            m_reply += Texts::TAB;
            m_reply += Texts::ASYNCGET;
            m_reply += Texts::BLANK;
            m_reply += entry.second->getName();
            m_reply += Texts::LINE_END;
        }
    }
    m_reply += Texts::ENDSUBS;
}

void Console::listLocks()
{
    for (const auto& lock : m_callbacks->locks) {
        m_reply += Texts::TAB;
        m_reply += lock->getName();
        m_reply += Texts::LINE_END;
    }
    m_reply += Texts::ENDLOCKS;
}

void Console::play()
{
    m_paused = false;
    // Each line queued before play runs once; a replayed "pause" queues the lines after it again,
    // and they wait for the next play.
    std::deque<OstString> lines;
    lines.swap(m_queuedLines);
    OstString replies;
    // Value validation is off while the queue runs; locks are still honoured by the model.
    m_ownInterface->enableValidation(false);
    for (const OstString& line : lines) {
        replies += parseCommand(line);
    }
    m_ownInterface->enableValidation(true);
    m_reply = std::move(replies);
}

void Console::setMode()
{
    const ConsoleString* mode = token(1);
    if (mode && *mode == Texts::NUMBERS) {
        m_nameMode = NAME_MODE_NUMBERS;
    } else if (mode && *mode == Texts::STRINGS) {
        m_nameMode = NAME_MODE_STRINGS;
    } else {
        m_reply = Texts::ERROR_UNKNOWN_MODE;
        return;
    }
    m_reply = Texts::MODE;
    m_reply += Texts::BLANK;
    m_reply += m_nameMode == NAME_MODE_NUMBERS ? Texts::NUMBERS : Texts::STRINGS;
    // Every element of the scope is rebuilt under the new mode.
    storePath();
    restorePath();
}

void Console::connect()
{
    if (m_lineTokens.size() != 3) {
        m_reply = Texts::ERROR_USER_AND_PASSWORD;
        return;
    }
    if (!m_securityManager) {
        m_reply = Texts::ERROR_NO_SECURITY;
        return;
    }
    Session& session = m_address->getSession();
    try {
        m_securityManager->logout(session);
    } catch (const UserNotFoundException&) {
        // The previous user was deleted; its session ended with it.
    }
    session.setUserId(0);
    const OstString name(m_lineTokens[1].view());
    const OstString password(m_lineTokens[2].view());
    try {
        session = m_securityManager->login(name, password);
    } catch (const UserNotFoundException&) {
        session.setUserId(0);
    }
    m_reply = session.getUserId() != 0 ? Texts::LOGGED_IN_AS : Texts::ERROR_COULD_NOT_CONNECT;
    m_reply += name;
}

void Console::splitBlockToken(const ConsoleString& token, OstString& provider, std::string& block)
{
    m_pathTokens.clear();
    tokenisePath(token, m_pathTokens);
    provider.clear();
    block.clear();
    if (!m_pathTokens.empty()) {
        provider.assign(m_pathTokens[0].view());
    }
    if (m_pathTokens.size() > 1) {
        block.assign(m_pathTokens[1].view());
    }
}

void Console::openBlockForWriting()
{
    if (!m_storageManager) {
        m_reply = Texts::ERROR_NO_STORAGE;
        return;
    }
    if (m_lineTokens.size() != 3) {
        m_reply = Texts::ERROR_NAME_AND_LENGTH;
        return;
    }
    unsigned length = 0;
    fromString(length, OstString(m_lineTokens[2].view()));
    OstString provider;
    std::string block;
    splitBlockToken(m_lineTokens[1], provider, block);
    std::unique_ptr<DataBlock> opened(
        m_storageManager->getDataProvider(provider)->requestDataBlockForWriting(block));
    if (!opened) {
        m_reply = Texts::ERROR_COULD_NOT_WRITE;
        return;
    }
    m_reply = Texts::WRITER;
    if (length == 0) {
        m_reply += Texts::DELETED;
        return; // the block is released here
    }
    m_dataBlock = std::move(opened);
    m_bytesToWrite = length;
    m_reply += Texts::OK;
}

void Console::openBlockForReading()
{
    if (!m_storageManager) {
        m_reply = Texts::ERROR_NO_STORAGE;
        return;
    }
    if (m_lineTokens.size() != 2) {
        m_reply = Texts::ERROR_PROVIDER_REQUIRED;
        return;
    }
    OstString provider;
    std::string block;
    splitBlockToken(m_lineTokens[1], provider, block);
    std::unique_ptr<DataBlock> opened(
        m_storageManager->getDataProvider(provider)->requestDataBlockForReading(block));
    if (!opened) {
        m_reply = Texts::ERROR_COULD_NOT_READ;
        return;
    }
    const unsigned size = opened->getSize();
    m_dataBlock = std::move(opened);
    m_bytesToRead = size;
    m_reply = Texts::READR;
    m_reply += Texts::BLANK;
    m_reply += m_lineTokens[1].view();
    m_reply += Texts::BLANK;
    m_reply += std::to_string(size);
}

OstString Console::writeBlockLine(const OstString& line)
{
    // The block receives exactly the announced length: of a final line longer than what is still
    // expected, only the expected bytes are written and the rest is dropped.
    const bool last = line.size() >= m_bytesToWrite;
    const auto length = static_cast<unsigned>(last ? m_bytesToWrite : line.size());
    try {
        m_dataBlock->writeData(reinterpret_cast<const unsigned char*>(line.data()), length);
    } catch (...) {
        endTransfer();
        throw;
    }
    if (!last) {
        m_bytesToWrite -= length;
        return OstString();
    }
    endTransfer();
    return OstString(Texts::WRITER) + Texts::RECEIVED + Texts::LINE_END;
}

OstString Console::readBlockChunk()
{
    unsigned char buffer[READ_CHUNK];
    const unsigned wanted = std::min<unsigned>(m_bytesToRead, READ_CHUNK);
    unsigned delivered = 0;
    try {
        delivered = std::min(m_dataBlock->readData(buffer, wanted), wanted);
    } catch (...) {
        endTransfer();
        throw;
    }
    m_bytesToRead -= delivered;
    // A block that delivers nothing more than it announced ends the transfer: the console never
    // stays in transfer mode waiting for bytes that will not come.
    if (m_bytesToRead == 0 || delivered == 0) {
        endTransfer();
    }
    return OstString(reinterpret_cast<const char*>(buffer), delivered);
}

void Console::endTransfer()
{
    m_bytesToWrite = 0;
    m_bytesToRead = 0;
    m_dataBlock.reset();
}

// --- scripts ----------------------------------------------------------------------------------

void Console::runScript(std::istream& source, const OstString& startLine)
{
    ConsolePath scope;
    scope.init(this);
    for (ConsolePathElement* element : m_currentPath->elements()) {
        element->addToPath(scope);
    }
    if (!startLine.empty()) {
        parseCommand(startLine);
    }
    std::string text;
    while (!source.fail()) {
        std::getline(source, text);
        OstString line(std::move(text));
        line += Texts::LINE_END;
        try {
            parseCommand(line);
        } catch (const std::exception&) {
            // One failing line does not stop the script.
        }
        text.clear();
    }
    m_currentPath->truncate(1);
    for (std::size_t index = 1; index < scope.size(); ++index) {
        scope.at(index)->addToPath(*m_currentPath);
    }
}

void Console::parseFile(const std::string& fileName, const OstString& startPath)
{
    std::ifstream file(fileName, std::ios::binary);
    std::istringstream nothing;
    std::istream& source = file.is_open() ? static_cast<std::istream&>(file) : nothing;
    if (!file.is_open()) {
        nothing.setstate(std::ios::failbit);
    }
    OstString start;
    if (!startPath.empty()) {
        start = OstString(Texts::CD) + Texts::BLANK + startPath + Texts::LINE_END;
    }
    runScript(source, start);
}

void Console::parseCommands(const std::string& text, const OstString& startPath)
{
    std::istringstream source(text);
    OstString start;
    if (!startPath.empty()) {
        start = OstString(Texts::CD) + Texts::BLANK + m_quote + startPath + m_quote + Texts::LINE_END;
    }
    runScript(source, start);
}

} // namespace Sarn
