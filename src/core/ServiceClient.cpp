/*
 * Holds one MainDM at a time and passes its signals on as its own, so receivers connected to the
 * client stay connected when the MainDM is replaced. The constructor and each fault go through
 * createMainDataModule(), which puts the stored fault handler on the new module.
 */
#include "core/ServiceClient.h"

#include "core/AlertDialog.h"
#include "core/CoreContext.h"
#include "core/CoreTrace.h"
#include "core/funcs/Wording.h"

namespace orvelin {

ServiceClient::ServiceClient(const CoreContext &core)
    : m_core(core)
{
    createMainDataModule();
}

ServiceClient::~ServiceClient()
{
    if (m_mainDM)
        m_mainDM->release();
}

void ServiceClient::setFaultHandler(DataModule::FaultHandler handler)
{
    m_faultHandler = std::move(handler);
    installFaultHandler();
}

void ServiceClient::reportFaultsAs(const QString &site)
{
    setFaultHandler([&core = m_core, site](const NetError &) { reportFault(core, site); });
}

void ServiceClient::reportFault(const CoreContext &core, const QString &site)
{
    qCInfo(lcCore) << "A service fault is shown as connection error #" << site;
    core.busy.hideGlobalSplash();
    core.stage.cursors().removeBusyCursor();
    AlertDialog::showError(GlobalFuncs::connectionError(site));
}

void ServiceClient::createMainDataModule()
{
    if (m_mainDM)
        m_mainDM->release();
    // The stage keeps a client that outlives us, and takes it along at the end of the program.
    m_mainDM = new MainDM(m_core, &m_core.stage);
    // The handler belongs to the client and not to the module, so each new module has to be given
    // it again.
    installFaultHandler();

    connect(m_mainDM, &MainDM::dataLoaded, this, &ServiceClient::dataLoaded);
    connect(m_mainDM, &MainDM::dataPosted, this, &ServiceClient::dataPosted);
    connect(m_mainDM, &MainDM::postRefused, this, &ServiceClient::postRefused);
    connect(m_mainDM, &MainDM::dataFaultEvent, this, [this] {
        createMainDataModule();
        emit dataFaultEvent();
    });
}

void ServiceClient::installFaultHandler()
{
    if (!m_faultHandler) {
        m_mainDM->customFaultHandler = nullptr;
        return;
    }
    // A released module can outlive the client, hence the QPointer. The handler is copied, so a
    // later setFaultHandler() affects the module in use but not one released before.
    m_mainDM->customFaultHandler = [self = QPointer(this),
                                    handler = m_faultHandler](const NetError &fault) {
        if (self)
            handler(fault);
    };
}

} // namespace orvelin
