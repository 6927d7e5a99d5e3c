#pragma once

#include <QDate>
#include <QString>

#include <array>

namespace orvelin {

class PlayerSettingsVO;

/// Which stream servers hold a recording, and which of them is in use after failures.
class ServerTiers final
{
public:
    static constexpr int RESOURCE_NUM_1 = 1;
    static constexpr int RESOURCE_NUM_2 = 2;
    static constexpr int SERVER_SET_PRIM = 1;
    static constexpr int SERVER_SET_ARCH_1 = 2;
    static constexpr int SERVER_SET_ARCH_2 = 3;

    explicit ServerTiers(const PlayerSettingsVO &settings);

    /// By the month and day with which the file's name begins.
    int tierFor(const QString &fileName, QDate today) const;
    /// 0 before the first load().
    int serverSet() const { return m_serverSet; }
    /// Puts the tier's main server in use.
    void load(int tier);

    /// Main, alternative, supplementary, alternative and round again; without a supplementary
    /// server, main and alternative in turn.
    void swap();
    int resourceNum() const { return m_resourceNum; }

    QString inUse() const { return m_inUse; }
    QString other() const { return m_other; }
    QString supplementary() const { return m_loaded.supplementary; }

private:
    struct Tier
    {
        QString main;
        QString alternative;
        QString supplementary;
    };

    std::array<Tier, 3> m_tiers;
    int m_tier1Days;
    int m_tier2Days;
    Tier m_loaded;
    QString m_inUse;
    QString m_other;
    int m_serverSet = 0;
    int m_resourceNum = RESOURCE_NUM_1;
};

} // namespace orvelin
