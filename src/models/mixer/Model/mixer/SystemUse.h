#pragma once

namespace Nestra {

// What a system made the one in use while a mixer is connected does, as the session's next
// opening says (MixerSession::useSystem). LoadAndAsk: its files are loaded and nothing is sent
// until the user answers "Send or Receive?". LoadAndKeepMixers: they are loaded and the mixer
// keeps its own settings. Send: they are loaded and sent. StartNew: a new system starts from the
// defaults and takes the mixer's settings; nothing of it is sent.
enum class SystemUse
{
    LoadAndAsk,
    LoadAndKeepMixers,
    Send,
    StartNew,
};

} // namespace Nestra
