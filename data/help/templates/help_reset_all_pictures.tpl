<h2>Reset all pictures</h2>
<p>This message appears about: reset all pictures. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
