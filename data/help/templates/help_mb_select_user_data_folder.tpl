<h2>Mb select user data folder</h2>
<p>This message appears about: select user data folder. Read its text for what happened and what each of its buttons does; Ok closes it and leaves everything else as it is.</p>
