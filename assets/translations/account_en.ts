<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="app.btnClose">
        <source></source>
        <translation>Close</translation>
    </message>
    <message id="app.btnLogin">
        <source></source>
        <translation>Log in</translation>
    </message>
    <message id="app.nextField">
        <source></source>
        <translation>Next field</translation>
    </message>
    <message id="changepass.btnChange">
        <source></source>
        <translation>Change</translation>
    </message>
    <message id="changepass.changeSuccess">
        <source></source>
        <translation>Your password has been changed.</translation>
    </message>
    <message id="changepass.enterOldPass">
        <source></source>
        <translation>Enter your current password.</translation>
    </message>
    <message id="changepass.footer">
        <source></source>
        <translation>If you have forgotten your current password, write to</translation>
    </message>
    <message id="changepass.new">
        <source></source>
        <translation>New password</translation>
    </message>
    <message id="changepass.newPassDoNotMach">
        <source></source>
        <translation>The new passwords do not match.</translation>
    </message>
    <message id="changepass.old">
        <source></source>
        <translation>Current password</translation>
    </message>
    <message id="changepass.title">
        <source></source>
        <translation>Change the password</translation>
    </message>
    <message id="changepass.wrongOldPassword">
        <source></source>
        <translation>The current password is not correct.</translation>
    </message>
    <message id="changepin.changeSuccess">
        <source></source>
        <translation>Your PIN has been changed.</translation>
    </message>
    <message id="changepin.enterOldPin">
        <source></source>
        <translation>Enter your current PIN.</translation>
    </message>
    <message id="changepin.new">
        <source></source>
        <translation>New PIN</translation>
    </message>
    <message id="changepin.newPinDoNotMach">
        <source></source>
        <translation>The new PINs do not match.</translation>
    </message>
    <message id="changepin.old">
        <source></source>
        <translation>Current PIN</translation>
    </message>
    <message id="changepin.pinLengthError">
        <source></source>
        <translation>The PIN must have 4 digits.</translation>
    </message>
    <message id="changepin.repeat">
        <source></source>
        <translation>Repeat the PIN</translation>
    </message>
    <message id="changepin.title">
        <source></source>
        <translation>Change the PIN</translation>
    </message>
    <message id="changepin.wrongOldPin">
        <source></source>
        <translation>The current PIN is not correct.</translation>
    </message>
    <message id="login.bookmark.1">
        <source></source>
        <translation>A bookmark has been shared with you.</translation>
    </message>
    <message id="login.bookmark.2">
        <source></source>
        <translation>Log in to watch it.</translation>
    </message>
    <message id="login.btnClosePlayer">
        <source></source>
        <translation>Close the player</translation>
    </message>
    <message id="login.btnDemo">
        <source></source>
        <translation>Watch the demo</translation>
    </message>
    <message id="login.btnRemind">
        <source></source>
        <translation>Forgot your password?</translation>
    </message>
    <message id="login.demo">
        <source></source>
        <translation>Want to try it first?</translation>
    </message>
    <message id="login.email">
        <source></source>
        <translation>E-mail</translation>
    </message>
    <message id="login.enterEmail">
        <source></source>
        <translation>Enter your e-mail address.</translation>
    </message>
    <message id="login.enterPassword">
        <source></source>
        <translation>Enter your password.</translation>
    </message>
    <message id="login.enterUserID">
        <source></source>
        <translation>Enter your user ID.</translation>
    </message>
    <message id="login.failed">
        <source></source>
        <translation>The e-mail address or the password is not correct.</translation>
    </message>
    <message id="login.failed2">
        <source></source>
        <translation>The user ID or the password is not correct.</translation>
    </message>
    <message id="login.noAccount">
        <source></source>
        <translation>No account yet?</translation>
    </message>
    <message id="login.password">
        <source></source>
        <translation>Password</translation>
    </message>
    <message id="login.remember">
        <source></source>
        <translation>Remember me on this device</translation>
    </message>
    <message id="login.title">
        <source></source>
        <translation>Log in</translation>
    </message>
    <message id="login.userID">
        <source></source>
        <translation>User ID</translation>
    </message>
    <message id="register.agree">
        <source></source>
        <translation>I agree to the terms</translation>
    </message>
    <message id="register.agreeToTerms">
        <source></source>
        <translation>To register, you must agree to the terms.</translation>
    </message>
    <message id="register.btnRegister">
        <source></source>
        <translation>Register</translation>
    </message>
    <message id="register.email.alreadyExist">
        <source></source>
        <translation>This e-mail address is already registered. For help, write to</translation>
    </message>
    <message id="register.email.doesNotExist">
        <source></source>
        <translation>This e-mail address does not exist.</translation>
    </message>
    <message id="register.email.errorSending">
        <source></source>
        <translation>We could not send a letter to this address. For help, write to</translation>
    </message>
    <message id="register.invalidCharError">
        <source></source>
        <translation>The e-mail address contains a character that is not allowed.</translation>
    </message>
    <message id="register.invalidDomainError">
        <source></source>
        <translation>The domain of the e-mail address is not valid.</translation>
    </message>
    <message id="register.invalidIPDomainError">
        <source></source>
        <translation>The IP address in the e-mail address is not valid.</translation>
    </message>
    <message id="register.invalidPrdsInDomain">
        <source></source>
        <translation>The domain has two periods in a row.</translation>
    </message>
    <message id="register.missingAtSignError">
        <source></source>
        <translation>The e-mail address has no @ sign.</translation>
    </message>
    <message id="register.missingPrdInDomain">
        <source></source>
        <translation>The domain of the e-mail address has no period.</translation>
    </message>
    <message id="register.missingUsernameError">
        <source></source>
        <translation>The e-mail address has no name before the @ sign.</translation>
    </message>
    <message id="register.password.notAllowed">
        <source></source>
        <translation>This e-mail address cannot be used.</translation>
    </message>
    <message id="register.password.notMatch">
        <source></source>
        <translation>The passwords do not match.</translation>
    </message>
    <message id="register.password2">
        <source></source>
        <translation>Repeat the password</translation>
    </message>
    <message id="register.requiredError">
        <source></source>
        <translation>This field is required.</translation>
    </message>
    <message id="register.title">
        <source></source>
        <translation>Registration</translation>
    </message>
    <message id="register.tooLongError">
        <source></source>
        <translation>The password may have at most 20 characters.</translation>
    </message>
    <message id="register.tooManyAtSignsError">
        <source></source>
        <translation>The e-mail address has more than one @ sign.</translation>
    </message>
    <message id="register.tooShortError">
        <source></source>
        <translation>The password must have at least 6 characters.</translation>
    </message>
    <message id="rempass.btnRemind">
        <source></source>
        <translation>Remind</translation>
    </message>
    <message id="rempass.sent">
        <source></source>
        <translation>A reminder has been sent to your e-mail address.</translation>
    </message>
    <message id="rempass.title">
        <source></source>
        <translation>Password reminder</translation>
    </message>
    <message id="settings.deactivated">
        <source></source>
        <translation>Your account has been disabled. For help, write to</translation>
    </message>
    <message id="settings.nonactivated">
        <source></source>
        <translation>Your account is not active. For help, write to</translation>
    </message>
    <message id="settings.notActivated">
        <source></source>
        <translation>Your account has not been activated yet. For help, write to</translation>
    </message>
    <message id="settings.notConfirmed">
        <source></source>
        <translation>Your e-mail address has not been confirmed yet. Follow the link in the letter that we sent you, or write to</translation>
    </message>
    <message id="settings.registration">
        <source></source>
        <translation>Your account has been created. Confirm it by the link in the letter that we have sent you. If no letter comes, write to</translation>
    </message>
</context>
</TS>
