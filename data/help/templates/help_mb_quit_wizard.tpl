<h2>Mb quit wizard</h2>
<p>This message appears about: quit wizard. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
