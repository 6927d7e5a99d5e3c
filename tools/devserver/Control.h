#pragma once

#include <QString>

namespace orvelin::devserver {

class Service;

/// Changes a running service by commands of one line, such as "close-after main 4", which
/// docs/devserver.md lists. A scenario's "commands" are the same. A command that is wrong in any
/// part changes nothing.
class Control final
{
public:
    struct Outcome
    {
        bool done = false;
        /// One line: what was done, or what is wrong with the command.
        QString message;
    };

    /// `service` must outlive the control.
    explicit Control(Service &service)
        : m_service(service)
    {}

    Outcome run(const QString &command);

    /// A line for each command.
    static QString help();

private:
    Service &m_service;
};

} // namespace orvelin::devserver
