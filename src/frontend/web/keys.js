// The window's keys, as the form binds them (its table, read at start-up into keyBindings).
function bindKeys() {
  // Ctrl stands for Cmd on a Mac keyboard too.
  document.addEventListener('keydown', (e) => {
    if (e.altKey) return;
    const key = e.key.length === 1 ? e.key.toLowerCase() : e.key;
    const ctrl = e.ctrlKey || e.metaKey;
    const binding = keyBindings.find((b) => b.key === key && b.ctrl === ctrl && b.shift === e.shiftKey);
    if (!binding) return;
    e.preventDefault();
    post(binding.input[0], binding.input[1]);
  }, true);
}
