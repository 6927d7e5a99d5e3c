#pragma once

#include "core/stores/Fields.h"
#include "platform/base/Literals.h"

namespace orvelin {

/// The remembered login. With the e-mail address the token logs the account in, so it is never to
/// be logged or shown.
struct LoginModel
{
    /// The keys are those of the login store and the names of the cookies.
    static Fields<LoginModel> fields()
    {
        static constexpr Field<LoginModel> kFields[] = {
            {"_7d11gwcjhav"_L1, &LoginModel::email},
            {"_3j841qzd27"_L1, &LoginModel::token},
            {"_aQtfiL01fu"_L1, &LoginModel::sessionID},
        };
        return kFields;
    }

    /// In lower case.
    QString email{};
    /// Empty when no login is remembered.
    QString token{};
    /// Of the last accepted login, remembered or not.
    QString sessionID{};
};

} // namespace orvelin
