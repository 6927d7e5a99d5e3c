#pragma once

#include "devserver/ServiceState.h"
#include "platform/base/Value.h"

#include <span>

namespace orvelin::devserver {

/// One of the gateway's operations.
struct Operation
{
    const char *name;
    /// A letter for each argument: I a whole number, N any number, S a text or null.
    const char *signature;
    /// Called only with arguments that fit the signature.
    Value (*answer)(ServiceState &state, const ValueList &arguments);
};

std::span<const Operation> userOperations();
std::span<const Operation> playerOperations();
std::span<const Operation> contactOperations();
std::span<const Operation> guideOperations();

constexpr char kUserService[] = "UserService";
constexpr char kPlayerService[] = "PlayerService";
constexpr char kContactService[] = "UserContactService";
constexpr char kGuideService[] = "EPGService";

} // namespace orvelin::devserver
