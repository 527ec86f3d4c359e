#pragma once
// The bundle of platform services handed to every window model. The program builds one at
// start-up (desktop or headless); tests hand in fakes.
namespace fvx {

class Dialogs;
class Windows;
class RegistryBackend;
class Shell;
class Mail;
class Help;
class System;

struct Platform {
  Dialogs& dialogs;
  Windows& windows;
  RegistryBackend& registry;
  Shell& shell;
  Mail& mail;
  Help& help;
  System& system;
};

}  // namespace fvx
