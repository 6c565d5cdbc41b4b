# speech_server.py: a speech server of the desktop's own for Orca, which makes no sound.
"""The screen reader's speech server, private to one desktop and mute.

Orca hands what it says to speech-dispatcher. Left to itself, Orca starts the machine's own
server, which then tries the machine's sound: without a sound device its voice module can
block, and Orca with it, in the middle of a game; and the server it started detaches and
outlives the test. So the desktop starts a server of its own before Orca: its own settings
(one voice module, which runs a command that discards the text; no sound device is opened
but ALSA's built-in "null" one), its own socket in the desktop's runtime folder, in the
foreground, ended with the desktop. What Orca says is still read from its debug log.

Where speech-dispatcher is not installed, Orca has no speech at all and only logs what it
would say, which is all the tests read.
"""

import os
import shutil
import socket

PROGRAM = "speech-dispatcher"

# Each utterance goes to the module, which runs this command with the text (quoted for the
# shell) in place of $DATA: it prints it to nowhere and succeeds at once, so every message
# ends as soon as it is queued, as a fast voice would. (Debian 13's module fails a command that
# does not take the text, and then drops itself.)
_SETTINGS = """\
LogLevel 3
LogDir "{logs}"
Timeout 0
DisableAutoSpawn
AudioOutputMethod "alsa"
AudioALSADevice "null"
AddModule "mute" "sd_generic" "mute.conf"
DefaultModule mute
"""
_MODULE = """\
GenericExecuteSynth "printf %s \\'$DATA\\' > /dev/null"
AddVoice "en" "MALE1" "mute"
AddVoice "en" "FEMALE1" "mute"
"""


def installed():
    return shutil.which(PROGRAM) is not None


def prepare(config_home, runtime, logs):
    """Writes the server's settings where speech-dispatcher looks for a user's own (so one
    that Orca might still start reads them too, and refuses to start); returns (argv, path):
    the command that runs the server in the foreground and the path of its socket."""
    settings = os.path.join(config_home, "speech-dispatcher")
    os.makedirs(os.path.join(settings, "modules"))
    os.makedirs(logs)
    with open(os.path.join(settings, "speechd.conf"), "w", encoding="utf-8") as f:
        f.write(_SETTINGS.format(logs=logs))
    with open(os.path.join(settings, "modules", "mute.conf"), "w", encoding="utf-8") as f:
        f.write(_MODULE)
    os.makedirs(os.path.join(runtime, "speech-dispatcher"), mode=0o700, exist_ok=True)
    path = os.path.join(runtime, "speech-dispatcher", "speechd.sock")
    argv = [PROGRAM, "--run-single", "--timeout", "0", "--config-dir", settings,
            "--communication-method", "unix_socket", "--socket-path", path,
            "--log-dir", logs]
    return argv, path


def answers(path):
    """Whether a server listens on the socket at path."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        try:
            s.connect(path)
        except OSError:
            return False
    return True
