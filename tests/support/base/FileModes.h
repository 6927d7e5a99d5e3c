#pragma once

namespace orvelin::test {

/// While it lives, the calling thread is held to the files' modes, also as the superuser: it puts
/// aside the capabilities that override them, and takes them up again at the end. A file of mode
/// 0000 then cannot be opened, as for any other user, by the program's own open calls.
class FileModesHold final
{
public:
    FileModesHold();
    ~FileModesHold();
    FileModesHold(const FileModesHold &) = delete;
    FileModesHold &operator=(const FileModesHold &) = delete;

    /// False if the capabilities could not be put aside.
    explicit operator bool() const { return m_holds; }

private:
    bool m_holds = false;
    bool m_lowered = false;
};

} // namespace orvelin::test
