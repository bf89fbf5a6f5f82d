"""A small client of Chromium's DevTools protocol for the browser build's tests: starts headless
Chromium with software WebGL, opens one page and sends it commands over the page's WebSocket."""
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket


def chromium_flags(user_data_dir):
    flags = [
        '--headless=new',
        # WebGL 2 without a GPU: ANGLE over SwiftShader, which Chromium only allows when asked.
        '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
        '--disable-quic', '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
        '--disable-component-update', '--disable-sync', '--disable-extensions', '--mute-audio',
        '--autoplay-policy=no-user-gesture-required',
        # Frames keep coming in a page nobody looks at.
        '--disable-background-timer-throttling', '--disable-renderer-backgrounding',
        '--disable-backgrounding-occluded-windows',
        f'--user-data-dir={user_data_dir}', '--remote-debugging-port=0', '--remote-allow-origins=*',
    ]
    # Chromium's sandbox refuses to start as root; as anyone else it stays on.
    if os.geteuid() == 0:
        flags.append('--no-sandbox')
    return flags


class Browser:
    def __init__(self, executable='chromium', timeout=30):
        self.profile = tempfile.mkdtemp(prefix='skyclimb-chromium-')
        self.process = subprocess.Popen([executable, *chromium_flags(self.profile), 'about:blank'],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, 'DevToolsActivePort')
        deadline = time.time() + timeout
        while not os.path.exists(port_file) or not open(port_file).read().strip():
            if time.time() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError('Chromium did not open its DevTools port')
            time.sleep(0.1)
        port = open(port_file).read().split()[0]
        pages = []
        while not pages:
            with urllib.request.urlopen(f'http://127.0.0.1:{port}/json/list', timeout=5) as answer:
                pages = [t for t in json.load(answer) if t.get('type') == 'page']
            if not pages:
                time.sleep(0.1)
        self.socket = websocket.create_connection(pages[0]['webSocketDebuggerUrl'], timeout=timeout,
                                                  suppress_origin=True)
        self.next_id = 0
        self.console = []
        self.events = []  # other events, (method, params), for a test to look through

    def close(self):
        if getattr(self, 'socket', None):
            self.socket.close()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def _event(self, message):
        method = message.get('method')
        params = message.get('params', {})
        if method == 'Runtime.consoleAPICalled':
            self.console.append(' '.join(str(a.get('value', a.get('description', ''))) for a in params.get('args', [])))
        elif method == 'Runtime.exceptionThrown':
            details = params.get('exceptionDetails', {})
            self.console.append('exception: ' + details.get('exception', {}).get('description', details.get('text', '')))
        elif method:
            self.events.append((method, params))
            del self.events[:-200]

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({'id': self.next_id, 'method': method, 'params': params}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get('id') == self.next_id:
                if 'error' in message:
                    raise RuntimeError(f'{method}: {message["error"]}')
                return message.get('result', {})
            self._event(message)

    def evaluate(self, expression):
        result = self.send('Runtime.evaluate', expression=expression, returnByValue=True, awaitPromise=True)
        if 'exceptionDetails' in result:
            raise RuntimeError(f'{expression}: {result["exceptionDetails"].get("text")}')
        return result.get('result', {}).get('value')

    def wait_for(self, expression, timeout, step=0.1):
        """Polls until the expression is truthy; its value, or None after the time-out."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = self.evaluate(expression)
            if value:
                return value
            time.sleep(step)
        return None

    def pump(self, seconds):
        """Lets the page run, collecting its console lines."""
        self.evaluate(f'new Promise(r => setTimeout(r, {int(seconds * 1000)}))')
