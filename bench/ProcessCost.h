#pragma once

#include "platform/base/Literals.h"
#include "support/base/Files.h"
#include "support/base/Wait.h"

#include <QDir>
#include <QProcess>

#include <unistd.h>

namespace orvelin::bench {

/// What the kernel has counted for a running child.
class ProcessCost final
{
public:
    explicit ProcessCost(const QProcess &process)
        : m_folder(u"/proc/%1"_s.arg(process.processId()))
    {}

    /// The user and system time that it has used so far.
    double cpuSeconds() const
    {
        // Counted from the end of the program's name, which may have blanks in it.
        constexpr int kUserTime = 12;
        constexpr int kSystemTime = 13;
        const QByteArray stat = test::readFile(m_folder.filePath(u"stat"_s));
        const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')')).split(' ');
        return (fields.value(kUserTime).toDouble() + fields.value(kSystemTime).toDouble())
               / double(sysconf(_SC_CLK_TCK));
    }

    /// Lets the event loop run that long, and returns the seconds of CPU time used meanwhile.
    double cpuSecondsDuring(std::chrono::milliseconds span) const
    {
        const double before = cpuSeconds();
        test::runFor(span);
        return cpuSeconds() - before;
    }

    double residentMegabytes() const { return status("VmRSS:") / 1024; }
    double peakMegabytes() const { return status("VmHWM:") / 1024; }
    int threads() const { return int(status("Threads:")); }
    int descriptors() const
    {
        const QDir open(m_folder.filePath(u"fd"_s));
        return int(open.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot).size());
    }

private:
    double status(const QByteArray &label) const
    {
        const QList<QByteArray> words =
            test::readFile(m_folder.filePath(u"status"_s)).simplified().split(' ');
        return words.value(words.indexOf(label) + 1).toDouble();
    }

    QDir m_folder;
};

} // namespace orvelin::bench
