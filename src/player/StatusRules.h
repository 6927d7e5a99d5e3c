#pragma once

namespace orvelin {

/// What the player shell does about a stream server's word on the session.
struct StatusRule
{
    enum class Reaction {
        None,
        Notice, ///< Stops, and shows `text`.
        RenewToken,
        NextServer,
        /// The server has not heard of the session, as happens when it refused every token.
        RenewTokenOnNextServer,
        Wait,
        NoticeIfGuideEnded,
    };
    enum class AfterNotice { Restart, Logout, ShowPanels };

    int status = 0;
    Reaction reaction = Reaction::None;
    /// The id of a text.
    const char *text = nullptr;
    AfterNotice afterNotice = AfterNotice::Restart;
};

/// For the reply to the status command, a set of bits of which the gravest counts.
StatusRule ruleForStatusWord(int word);
/// For a status event of the streaming protocol, which carries exactly one code.
StatusRule ruleForStatusCode(int code);

} // namespace orvelin
