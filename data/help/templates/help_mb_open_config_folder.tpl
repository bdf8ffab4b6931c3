<h2>Mb open config folder</h2>
<p>This message appears about: open config folder. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
