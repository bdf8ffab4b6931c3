<h2>Mb user data path</h2>
<p>This message appears about: user data path. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
