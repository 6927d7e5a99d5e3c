#include "support/base/FileModes.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cstdint>

namespace orvelin::test {
namespace {

using Capabilities = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

/// The two capabilities that let a process read and search what the modes forbid. Both lie in
/// the first word.
constexpr std::uint32_t kOverrides = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

// The system calls act on the calling thread alone, which is what is wanted here.
bool get(Capabilities &capabilities)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return ::syscall(SYS_capget, &header, capabilities.data()) == 0;
}

bool set(Capabilities &capabilities)
{
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return ::syscall(SYS_capset, &header, capabilities.data()) == 0;
}

} // namespace

FileModesHold::FileModesHold()
{
    Capabilities capabilities{};
    if (!get(capabilities))
        return;
    if ((capabilities[0].effective & kOverrides) == 0) {
        m_holds = true;
        return;
    }
    capabilities[0].effective &= ~kOverrides;
    m_lowered = m_holds = set(capabilities);
}

FileModesHold::~FileModesHold()
{
    Capabilities capabilities{};
    if (!m_lowered || !get(capabilities))
        return;
    // Only what is permitted can be raised again, and the overrides were.
    capabilities[0].effective |= kOverrides & capabilities[0].permitted;
    set(capabilities);
}

} // namespace orvelin::test
